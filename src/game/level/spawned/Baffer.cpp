/*
 * Sets up the princess as a unit that can be dragged, also onto buildings, and whose effect has a
 * limited lifetime. CreateUnit must come first, because the later steps add to the entity that it
 * makes.
 */
#include "game/level/spawned/Baffer.h"

#include "engine/scene/Fields.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/level/AnimatorLookup.h"
#include "game/level/PersistentIds.h"

namespace Quillmere {

Entity Baffer::SetupEntity(World& world, Vector2Int position) {
    constexpr float secondsPerMinute = 60;
    CreateUnit(world, position, _id);
    // Tells SyncPosition that this cell is already dealt with, so it does nothing until the
    // entity's position changes.
    _currentPosition = position;
    world.Add(_entity, CanPlaceOnBuildingsComponent{}, BafferUiComponent{}, UnitTypeComponent{UnitType::Baffer},
              BafferComponent{_baffMask, RemoteConfigWrapper::BafferLifetime() * secondsPerMinute},
              PersistentIdComponent{PersistentIds::ForUnit(world, PersistentIdPrefix::Baffer, _id),
                                    SavedTypes<PositionComponent, BafferComponent>});
    AddExpectedAnimator(world, _entity, Object());
    AddInputCollider();
    if (!_deathEffect.empty())
        AddDeathEffect(_deathEffect);
    return _entity;
}

void Baffer::Load(Fields& fields) {
    SyncedObject::Load(fields);
    fields.Read("_id", _id);
    fields.Read("_baffMask", _baffMask);
    fields.Read("_deathEffect", _deathEffect);
}

} // namespace Quillmere
