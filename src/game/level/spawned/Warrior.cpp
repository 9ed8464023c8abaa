/*
 * Turns a warrior that has been placed on the field into an entity that can fight, merge and be
 * saved. `Load` fills the fields from which the set-up draws, so it has to come before
 * `SetupEntity`. The base set-up makes the unit and gives it its level, attack and saved identity;
 * the shapeshifter runs it first and then adds its two forms to the same `_entity`.
 */
#include "game/level/spawned/Warrior.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/WarriorConfig.h"
#include "game/data/Data.h"
#include "game/level/AnimatorLookup.h"
#include "game/level/FieldCells.h"
#include "game/level/PersistentIds.h"

namespace Quillmere {

// This list decides what the save record of a warrior holds. A type taken off it is no longer
// written, and its values in an existing save are skipped with an error when they are applied.
const std::span<const ComponentType> Warrior::PersistentTypes =
    SavedTypes<PositionComponent, LevelComponent, BaffedEntityComponent, CollectTimeAnalyticsComponent>;

Entity Warrior::SetupEntity(World& world, Vector2Int position, int level) {
    const Configs& configs = Data::Configs();
    CreateUnit(world, position, _id);
    // The unit has to exist by now, because everything below is added to `_entity`. The level
    // comes from the caller, while damage time and reach come from the configs.
    world.Add(_entity, MergeableComponent{}, WarriorUIComponent{}, CollectTimeAnalyticsComponent{},
              UnitTypeComponent{_unitType}, LevelComponent{level},
              AttackerComponent{configs.WarriorConfig->GetWarriorDamageTime(_id)},
              AttackAreaComponent{FieldCells::Exchanged(configs.GameConfig->WarriorGroundAttackMask)},
              PersistentIdComponent{PersistentIds::ForUnit(world, PersistentIdPrefix::Warrior), PersistentTypes});
    AddAnimator(world, _entity, Object());
    AddInputCollider();
    return _entity;
}

void Warrior::Load(Fields& fields) {
    fields.Read("_id", _id);
    _unitType = static_cast<UnitType>(fields.Require("_unitType").AsChoice(NamesOf(_unitType)));
}

void ShapeshifterVisual::Load(Fields& fields) {
    fields.Read("_groundForm", GroundForm);
    fields.Read("_towerForm", TowerForm);
    fields.Read("_groundAnimator", GroundAnimator);
    fields.Read("_towerAnimator", TowerAnimator);
}

Entity Shapeshifter::SetupEntity(World& world, Vector2Int position, int level) {
    const GameConfig& config = *Data::Configs().GameConfig;
    // The visual is used without a check, so the template must name one.
    const ShapeshifterVisual& visual = *_shapeshifterVisual;
    Warrior::SetupEntity(world, position, level);
    // A shapeshifter starts on the ground: the ground mask here is made from the same config value
    // as the attack area that the base set-up has just given it. Both masks are kept, so that a
    // change of form needs no config.
    world.Add(_entity, CanPlaceOnBuildingsComponent{}, UnitVisualComponent{_visualRoot},
              ShapeshifterComponent{.OnGround = true,
                                    .GroundForm = visual.GroundForm,
                                    .TowerForm = visual.TowerForm,
                                    .GroundAnimator = visual.GroundAnimator,
                                    .TowerAnimator = visual.TowerAnimator,
                                    .GroundAttackMask = FieldCells::Exchanged(config.WarriorGroundAttackMask),
                                    .TowerAttackMask = FieldCells::Exchanged(config.WarriorTowerAttackMask)});
    return _entity;
}

void Shapeshifter::Load(Fields& fields) {
    Warrior::Load(fields);
    fields.Read("_visualRoot", _visualRoot);
    fields.Read("_shapeshifterVisual", _shapeshifterVisual);
}

} // namespace Quillmere
