/*
 * Sets up a bomb as a unit that can be dragged and merged, and checks its template while loading.
 * Load must come before SetupEntity, which copies the mask, multipliers and effect names into
 * components. UpdatePositionAfterLoad serves bombs from the battle save, whose entity already
 * holds its position.
 */
#include "game/level/spawned/Dynamite.h"

#include "engine/scene/Fields.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/AnimatorLookup.h"
#include "game/level/FieldCells.h"
#include "game/level/PersistentIds.h"

namespace Quillmere {

Entity Dynamite::SetupEntity(World& world, Vector2Int position, int level) {
    CreateUnit(world, position, _id);
    world.Add(_entity, BombComponent{_catapultBulletPrefab, _explosionEffect}, WarriorUIComponent{},
              InstantWarriorUiCreationComponent{}, MergeableComponent{}, CollectTimeAnalyticsComponent{},
              UnitTypeComponent{UnitType::Dynamite}, LevelComponent{level},
              AttackAreaComponent{FieldCells::Exchanged(_explosionMask)}, DamageModifiersComponent{_damageMultipliers},
              PersistentIdComponent{PersistentIds::ForUnit(world, PersistentIdPrefix::Bomb, _id),
                                    SavedTypes<PositionComponent, LevelComponent>});
    AddAnimator(world, _entity, Object());
    return _entity;
}

void Dynamite::UpdatePositionAfterLoad(World& world, Engine::Entity entity, Vector2Int newPos) {
    // The scene object follows the entity's own position; `newPos` affects only the occupied cell.
    const Vector2Int cell = world.Get<PositionComponent>(entity).Position;
    world.Get<GameObjectComponent>(entity).GameObject->SetPosition(FieldCells::CornerOf(cell));
    FieldCells::MoveOccupiedTiles(world, entity, newPos);
}

void Dynamite::Load(Fields& fields) {
    fields.Read("_id", _id);
    fields.Read("_explosionMask", _explosionMask);
    fields.Read("_damageMultipliers", _damageMultipliers);
    fields.Read("_catapultBulletPrefab", _catapultBulletPrefab);
    fields.Read("_explosionEffect", _explosionEffect);
    // A mask of 9 cells needs exactly 9 multipliers, as one list is matched to the other by index.
    if (_damageMultipliers.size() != _explosionMask.size())
        fields.Fail("each cell of _explosionMask needs one of _damageMultipliers");
    // The id becomes part of the persistent id, so "big_bomb" would be read back as "big".
    if (_id.find('_') != std::string::npos)
        fields.Fail("_id must not hold an underscore: a saved bomb's kind is read up to the first one");
}

} // namespace Quillmere
