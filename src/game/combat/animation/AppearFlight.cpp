/*
 * Moves only the "Content" child along the arc, while the flyer's own object is left alone. The
 * tween runs fly from 0 to 1 and then land, which restores the resting place and swaps the block
 * for the landing marker.
 */
#include "game/combat/animation/AppearFlight.h"

#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"
#include "game/level/objects/Attachments.h"

namespace Quillmere {

Tween StartAppearFlight(World& world, Entity building, Entity flyer, FlightArc arc) {
    const GameObject& origin = *world.Get<GameObjectComponent>(building).GameObject;
    const Handle<GameObject> start = origin.RequireComponent<SpawnAnimationStartPoint>().SpawnStartPoint();
    const Handle<GameObject> content = world.Get<GameObjectComponent>(flyer).GameObject->FindChild("Content");
    // Kept relative to the object, which is moved when a stage opens during the flight.
    const Vector3 rest = content->LocalPosition();

    const auto fly = [=](float share) {
        Vector3 position = Lerp(start->Position(), content->Parent()->TransformPoint(rest), share);
        // Replaces the interpolated height: 0 at both ends and arc.Height halfway. With a Height
        // of 2, a share of 0.25 gives 1.5.
        position.y = 4 * arc.Height * share * (1 - share);
        content->SetPosition(position);
    };
    const auto land = [battle = Handle<World>(world), flyer, content, rest] {
        content->SetLocalPosition(rest);
        // The world or the flyer may be gone by the time of landing.
        if (battle && battle->IsAlive(flyer)) {
            battle->Add<AnimationFinishedComponent>(flyer);
            battle->Remove<TemporaryBlockedTileComponent>(flyer);
        }
    };

    world.Add<TemporaryBlockedTileComponent>(flyer);
    // Placed at once, so the content does not wait at its resting place for the tween's first
    // step.
    content->SetPosition(start->Position());
    return Tween::Start(*content).Value(0, 1, arc.Seconds, fly).Eased(Ease::Linear).Call(land);
}

} // namespace Quillmere
