/*
 * Reads the settings of level attachments from scene fields and copies them into components of the
 * owner's entity. Load has to come first, since SetupEntity and Start only pass on what the
 * members hold by then. BuildingPartAppearance and SpawnAnimationStartPoint add nothing to the
 * entity and merely keep references for others to fetch.
 */
#include "game/level/objects/Attachments.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/components/CombatComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/ChestModels.h"
#include "game/level/objects/LevelTile.h"

namespace Quillmere {

void BuildingPartAppearance::Load(Fields& fields) {
    _ownedAppearance = fields.Resolve(fields.Require("_ownedAppearance"));
    _enemyAppearance = fields.Resolve(fields.Require("_enemyAppearance"));
}

std::string ChestReward::Chest() const {
    // Made from the same two values as the component in SetupEntity, so the model shown and the
    // entity's reward follow the same choice.
    return ChestComponent{FixedChestId(), ChestType}.Chest();
}

void ChestReward::SetupEntity(World& world, Entity entity) const {
    world.Add(entity, ChestComponent{FixedChestId(), ChestType});
}

void ChestReward::Load(Fields& fields) {
    fields.Read("chestIds", ChestIds);
    fields.Read("_chestType", ChestType);
    fields.Read("_chestRoots", _chestRoots);
}

void ChestReward::Start() {
    for (const Handle<GameObject>& root : _chestRoots)
        ChestModels::ShowCarried(Chest(), *root);
}

void ClearOnStageComplete::SetupEntity(World& world, Entity entity) const {
    std::vector<Vector2Int> cells;
    for (const Handle<LevelTile>& tile : Tiles) {
        // The component gets a flat list of cells, not tiles. Two tiles covering one and three
        // cells give four entries, and a cell covered by both is listed twice.
        for (const Vector2Int cell : tile->Footprint()) {
            cells.push_back(cell);
            Log::Info("Add clear tile: ({}, {})", cell.x, cell.y);
        }
    }
    // The member lists are copied, so later changes to Tiles or GameObjects do not reach the
    // entity.
    world.Add(entity, ClearOnStageCompleteComponent{std::move(cells), GameObjects, Animators});
}

void ClearOnStageComplete::Load(Fields& fields) {
    fields.Read("_tiles", Tiles);
    fields.Read("_gameObjects", GameObjects);
    fields.Read("_animators", Animators);
}

void EffectOffsets::SetupEntity(World& world, Entity entity) const {
    world.Add(entity, EffectsOffsetsComponent{_dynamiteExplosionOffset});
}

void EffectOffsets::Load(Fields& fields) {
    fields.Read("_dynamiteExplosionOffset", _dynamiteExplosionOffset);
}

void DynamiteReward::SetupEntity(World& world, Entity entity) const {
    world.Add(entity, DynamiteRewardComponent{_dynamiteLevel, _bombId});
}

void DynamiteReward::Load(Fields& fields) {
    fields.Read("_dynamiteLevel", _dynamiteLevel);
    fields.Read("_bombId", _bombId);
}

void SpawnAnimationStartPoint::Load(Fields& fields) {
    _spawnStartPoint = fields.Resolve(fields.Require("_spawnStartPoint"));
}

} // namespace Quillmere
