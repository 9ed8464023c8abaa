#pragma once

#include "game/save/ComponentExtensions.h"
#include "game/save/RootExtension.h"

namespace Quillmere {

struct PersistentIdComponent;

// The record of one persistent entity: its id, and those of its components that it wants saved.
class EcsEntityExtension {
public:
    static void WriteData(const World& world, Entity entity, const PersistentIdComponent& identity,
                          BinaryWriter& writer);
    void ReadData(BinaryReader& reader);
    // Finds the entity with this id, or has it made again. One that is neither is logged and skipped.
    void ApplyData(World& world) const;

private:
    std::string _persistentId;
    std::vector<std::unique_ptr<BaseComponentExtension>> _components;
};

// The section with the field: the ids of the objects that are gone, and a record for each that is there.
class EcsWorldExtension : public ISaveLoadExtension {
public:
    static void WriteData(World& world, BinaryWriter& writer);
    void ReadData(BinaryReader& reader) override;
    void ApplyData(World& world) const override;

private:
    std::vector<std::string> _destroyedPersistentIds;
    std::vector<EcsEntityExtension> _entities;
};

} // namespace Quillmere
