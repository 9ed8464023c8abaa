#include "game/save/LoadGameSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/Storage.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/Dynamite.h"
#include "game/save/RootExtension.h"
#include "game/save/SaveLoadService.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

using Positions = OrderedMap<Entity, Vector2Int>;

bool SaveBelongsToLoadedLevel() {
    return Data::Meta().CurrentLevelPrefab.Value() == Data::Battle().LoadedLevelName &&
           Data::Meta().CurrentLevelVersion.Value() == Data::Battle().LoadedLevelVersion;
}

// A save that is of no use is out of the way before the preferences name the new level, so that no crash can leave the
// two paired.
std::optional<RootExtension> TakeUsableSave() {
    Storage& storage = Storage::Current();
    if (!storage.Save())
        return std::nullopt;
    if (!SaveBelongsToLoadedLevel()) {
        storage.DeleteSave();
        return std::nullopt;
    }
    try {
        return RootExtension::ReadData(*storage.Save());
    } catch (const FormatError& error) {
        Log::Error("The battle save cannot be read and is set aside: {}", error.what());
        storage.SetSaveAside();
        return std::nullopt;
    }
}

Positions PositionsOfMovedOnUnlock(World& world) {
    Positions positions;
    for (auto [entity, position] : world.Filter<PositionComponent, MoveOnStageUnlockComponent>())
        positions[entity] = position.Position;
    return positions;
}

void UpdateMoveOnUnlockOccupiedTiles(World& world, const Positions& initialPositions) {
    for (const auto& [entity, initial] : initialPositions)
        if (const auto* position = world.TryGet<PositionComponent>(entity))
            FieldCells::ShiftOccupiedTiles(world, entity, position->Position - initial);
}

void AddPlacesOnOwnedTowers(World& world) {
    for (auto [entity, building] : world.Filter<BuildingComponent>())
        if (building.Owned)
            FieldCells::AddTowerPlaces(world, entity);
}

void UpdatePositionsAfterLoad(World& world) {
    for (auto [entity, view] : world.Filter<GameObjectComponent>())
        if (ISyncPosition* follower = view.GameObject ? view.GameObject->GetComponent<ISyncPosition>() : nullptr)
            follower->SyncPosition();
    for (auto [entity, bomb, position] : world.Filter<BombComponent, PositionComponent>())
        Dynamite::UpdatePositionAfterLoad(world, entity, position.Position);
}

// A warrior comes back unlifted. If the princess is still beside him, she lifts him again.
void RestoreRealLevels(World& world) {
    for (auto [entity, lifted, level] : world.Filter<BaffedEntityComponent, LevelComponent>())
        level.Level = lifted.RealLevel;
}

void LoadGameFromSave(World& world, const RootExtension& root) {
    const Positions initialPositions = PositionsOfMovedOnUnlock(world);
    root.ApplyData(world);

    // The places give a cell its height, so they come first: a princess on a tower would otherwise stand inside it.
    AddPlacesOnOwnedTowers(world);
    UpdatePositionsAfterLoad(world);
    RestoreRealLevels(world);
    for (const Entity entity : world.Filter<NeighboursComponent>().Entities())
        world.Add<ShouldUpdateNeighboursComponent>(entity);
    UpdateMoveOnUnlockOccupiedTiles(world, initialPositions);
    FieldCells::RequestMapRebuild(world);
}

void Finish() {
    Battle& battle = Data::Battle();
    Data::Meta().CurrentLevelPrefab.Set(battle.LoadedLevelName);
    Data::Meta().CurrentLevelVersion.Set(battle.LoadedLevelVersion);
    // A level that was begun before, but whose save is lost, would otherwise never be timed.
    if (battle.Empty.GateDuration == -1)
        battle.Empty.GateDuration = Service::Timestamp().GetUtcMilliseconds();
}

} // namespace

void LoadGameSystem::Init(World& world) {
    Log::Info("Save path: {}", SaveLoadService::GetSavePath());
    Data::Battle().Empty.NeedSave = true;
    if (const std::optional<RootExtension> root = TakeUsableSave())
        Guarded("restoring the battle", [&] { LoadGameFromSave(world, *root); });
    Finish();
}

} // namespace Quillmere
