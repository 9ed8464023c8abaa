/*
 * Passes marks in an animation clip on to the battle in two steps. The listener on the figure
 * turns a clip event into a global event that names the warrior, and the translator turns that
 * into a component in the battle world, where systems can filter for it.
 */
#include "game/combat/attack/HitRelay.h"

#include "engine/render/gl/GlObjects.h"
#include "engine/scene/Animatable.h"
#include "engine/scene/GameObject.h"
#include "game/components/CombatComponents.h"
#include "game/data/Data.h"
#include "game/level/spawned/Warrior.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"

namespace Quillmere {

void WarriorAnimationsListener::OnClipEvent(const ClipEvent& event) {
    // The same figure also poses in panels, where it is nobody.
    const auto* warrior = Object().GetComponentInParent<Warrior>();
    if (!warrior)
        return;
    if (event.Name == "OnStartHit")
        Service::GlobalEvent().Dispatch(WarriorStartHitEvent{warrior->Entity()});
    else if (event.Name == "OnHit")
        Service::GlobalEvent().Dispatch(WarriorHitEvent{warrior->Entity(), Saturate(event.Number)});
}

GlobalEventToComponentTranslator::GlobalEventToComponentTranslator() {
    const auto create = [](auto component) {
        // Asked for at each event and not kept, so it is the world of the moment; without one the
        // event is dropped.
        if (World* world = Data::Battle().Empty.World)
            world->Create(component);
    };
    // The listeners outlive this constructor, so they hold create by value.
    Service::GlobalEvent().AddListener<WarriorHitEvent>(
        {this, [create](const WarriorHitEvent& hit) {
             create(WarriorHitEventComponent{hit.WarriorEntity, hit.AttackVariant});
         }});
    Service::GlobalEvent().AddListener<WarriorStartHitEvent>(
        {this,
         [create](const WarriorStartHitEvent& swing) { create(WarriorStartHitEventComponent{swing.WarriorEntity}); }});
}

} // namespace Quillmere
