/*
 * Starts a straight move by putting a DirectMovementAnimationComponent on the entity; the service
 * itself moves nothing and keeps no state. The shorter overload reads the start from the entity's
 * GameObject and passes it on to the longer one.
 */
#include "game/field/units/ProcedureAnimationService.h"

#include "engine/scene/GameObject.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/BattleWorld.h"

namespace Quillmere {

void ProcedureAnimationService::DirectMove(Entity entity, Vector3 from, Vector3 to, float time,
                                           bool destroyAfterMove) const {
    World& world = BattleWorld();
    if (world.Has<DirectMovementAnimationComponent>(entity))
        Log::Warning("Start direct move on entity with move in progress");
    // Overwrites the whole component, so the destroy flag of a move in progress is replaced along
    // with its path.
    world.Set(entity, DirectMovementAnimationComponent{
                          .From = from, .To = to, .Time = time, .DestroyEntityAtTheEnd = destroyAfterMove});
}

void ProcedureAnimationService::DirectMove(Entity entity, Vector3 to, float time, bool destroyAfterMove) const {
    DirectMove(entity, BattleWorld().Get<GameObjectComponent>(entity).GameObject->Position(), to, time,
               destroyAfterMove);
}

} // namespace Quillmere
