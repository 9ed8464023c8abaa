/*
 * Starts two movements that last equally long: the flight carries the box, while a tween swells
 * its "Content" child during the first half and brings it to scale 1 in the second.
 */
#include "game/economy/boxes/BoxAppearAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/combat/animation/AppearFlight.h"
#include "game/components/IdentityComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"

namespace Quillmere {

void StartBoxAppearAnimation(World& world, Entity building, Entity box) {
    const GameConfig& config = *Data::Configs().GameConfig;
    const Handle<GameObject> content = world.Get<GameObjectComponent>(box).GameObject->FindChild("Content");
    // The animator is optional; a box without one flies just the same.
    if (auto* animator = content->GetComponentInChildren<Animator>())
        animator->SetEnabled(true);

    StartAppearFlight(world, building, box, {config.PortalBoxFlyDuration, config.PortalBoxMaxHeight});
    // Set before the tween starts, so that the swelling begins at the smallest size.
    content->SetLocalScale(Vector3(config.PortalBoxScaleMin));
    Tween::Start(*content)
        .Scale(*content, Vector3(config.PortalBoxScaleMax), config.PortalBoxFlyDuration / 2)
        .Scale(*content, Vector3(1), config.PortalBoxFlyDuration / 2);
}

} // namespace Quillmere
