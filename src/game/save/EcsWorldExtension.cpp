/*
 * Saves the entities that carry a persistent id and lays them back over a world in which the level
 * has been set up. Writing goes directly from the world to the bytes, while reading gathers
 * destroyed ids and entity records in memory first. Applying then marks the destroyed entities,
 * and after that matches each record to an entity by its id or asks the save service to make one.
 * What a record contains is decided by the list of types in the entity's PersistentIdComponent.
 */
#include "game/save/EcsWorldExtension.h"

#include "engine/ecs/World.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/save/SaveFields.h"
#include "game/save/SaveLoadService.h"

namespace Quillmere {
namespace {

bool Saves(const PersistentIdComponent& identity, ComponentType type) {
    return std::find(identity.TypesToSave.begin(), identity.TypesToSave.end(), type) != identity.TypesToSave.end();
}

// Returns the first match, or an empty entity if nobody carries the id, which makes the caller ask
// for a new object.
Entity FindByPersistentId(World& world, std::string_view id) {
    for (auto [entity, identity] : world.Filter<PersistentIdComponent>())
        if (identity.Id == id)
            return entity;
    return {};
}

} // namespace

void EcsEntityExtension::WriteData(const World& world, Entity entity, const PersistentIdComponent& identity,
                                   BinaryWriter& writer) {
    const std::span<const ComponentAdapter> adapters = ComponentAdapters();
    const auto isListed = [&](const ComponentAdapter& adapter) { return Saves(identity, adapter.Type); };

    writer.WriteText(identity.Id);
    // The count and the indexes of the components come before their data. A warrior lists
    // position, level, lifted level and collect time, so its record has the count 4, the indexes
    // 3, 4, 16 and 18, and then four blocks of data.
    SaveFields::WriteCount(writer, std::count_if(adapters.begin(), adapters.end(), isListed));
    for (int index = 0; index < std::ssize(adapters); ++index)
        if (isListed(adapters[index]))
            writer.Write<std::int32_t>(index);
    // Runs in table order like the loop above, so the blocks match the indexes. The order within
    // `TypesToSave` has no influence.
    for (const ComponentAdapter& adapter : adapters)
        if (isListed(adapter))
            adapter.WriteData(world, entity, writer);
}

// The blocks have no length of their own, so each adapter must consume exactly its part or the
// next one would start at the wrong byte. A record that does not list a position passes the check
// below; one that lists it as absent is refused.
void EcsEntityExtension::ReadData(BinaryReader& reader) {
    const std::span<const ComponentAdapter> adapters = ComponentAdapters();
    _persistentId = reader.ReadText();
    for (const std::size_t index : SaveFields::ReadIndexes(reader, adapters.size(), "component adapter"))
        _components.push_back(adapters[index].ReadData(reader));
    // Whatever is on the field stands on a cell; the game never takes one away, and all that places an object relies on
    // it.
    for (const auto& component : _components)
        if (component->Type() == ComponentTypeOf<PositionComponent> && !component->IsPresent())
            throw FormatError(fmt::format("{} is saved without its cell", _persistentId));
}

void EcsEntityExtension::ApplyData(World& world) const {
    Entity entity = FindByPersistentId(world, _persistentId);
    if (!entity)
        entity = Service::SaveLoadService().CreateWorldObjectWithPersistentId(_persistentId, world);
    if (!entity) {
        Log::Error("Can't load entity with persistent id: {}", _persistentId);
        return;
    }
    for (const auto& component : _components) {
        // The entity's current list has the last word, not the save: a type that was dropped from
        // it since the save was written is logged and left alone, and the other components still
        // apply.
        if (Saves(world.Get<PersistentIdComponent>(entity), component->Type()))
            component->ApplyData(world, entity);
        else
            Log::Error("The save names a component that {} does not keep; it is skipped", _persistentId);
    }
}

void EcsWorldExtension::WriteData(World& world, BinaryWriter& writer) {
    SaveFields::WriteCount(writer, world.Count<DestroyedPersistentEntityComponent>());
    for (auto [entity, destroyed] : world.Filter<DestroyedPersistentEntityComponent>())
        writer.WriteText(destroyed.Id);

    // The count is written ahead of the records, so it must be taken over the same component as
    // the filter.
    SaveFields::WriteCount(writer, world.Count<PersistentIdComponent>());
    for (auto [entity, identity] : world.Filter<PersistentIdComponent>())
        EcsEntityExtension::WriteData(world, entity, identity, writer);
}

void EcsWorldExtension::ReadData(BinaryReader& reader) {
    SaveFields::Read(reader, _destroyedPersistentIds);
    for (std::size_t left = SaveFields::ReadCount(reader); left > 0; --left)
        _entities.emplace_back().ReadData(reader);
}

// The destroyed ids come first, because the id of a pickup or a box that is gone can be in use again by a new one.
void EcsWorldExtension::ApplyData(World& world) const {
    // Entities are only marked here. An id that no entity carries any more changes nothing.
    for (const std::string& id : _destroyedPersistentIds)
        for (auto [entity, identity] : world.Filter<PersistentIdComponent>())
            if (identity.Id == id)
                world.Add(entity, DestroyedComponent{}, DestroyedFromSaveComponent{});

    for (const EcsEntityExtension& record : _entities)
        Guarded("a record of the battle save", [&] { record.ApplyData(world); });
}

} // namespace Quillmere
