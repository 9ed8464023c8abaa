/*
 * Moves the held unit's scene object after the finger and records the hold as components:
 * DragStartComponent from pick-up on, DragEndComponent once let go. A unit in the hand is told by
 * the first without the second. Touches are handled before carrying, so a unit picked up in a
 * frame can be carried in it, and one let go is not.
 */
#include "game/field/drag/DragSystem.h"

#include "engine/animation/Animator.h"
#include "engine/input/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/components/UnitComponents.h"
#include "game/field/drag/Places.h"

namespace Quillmere {
namespace {

constexpr float DraggableObjectPosY = 0.2f;
constexpr Vector3 RestingPlace{0.5f, 0, 0.5f};

Entity FindDraggable(World& world, Vector2Int cell) {
    if (Places::IsOpen(cell))
        for (const Entity occupant : Places::OccupantsOf(world, cell))
            if (world.Has<DraggableComponent>(occupant))
                return occupant;
    return {};
}

// A carried unit is drawn above the field, and dangles.
void ShowCarried(World& world, Entity unit, bool carried) {
    GameObject& content = *world.Get<ContentTransformComponent>(unit).Content;
    content.SetLayerRecursively(carried ? Layer::Ui3D : Layer::Default);
    content.SetLocalPosition(RestingPlace);
    if (Animator* animator = content.GetComponentInChildren<Animator>())
        animator->SetBool("Carried", carried);
}

void LetGo(World& world, Vector2Int cell) {
    // Leaving out units that have an end already keeps a second release from marking them twice.
    for (const Entity unit : world.Filter<DragStartComponent>(Without<DragEndComponent>).Entities()) {
        world.Add(unit, DragEndComponent{cell});
        ShowCarried(world, unit, false);
    }
}

} // namespace

void DragSystem::Run(World& world) {
    // The lock stops picking up and carrying, but a unit in the hand must still come down.
    const bool isLocked = world.Any<TutorialDisableUnitDragComponent>();
    for (auto [entity, touch] : world.Filter<TileTouchComponent>()) {
        if (!touch.TouchStarted)
            LetGo(world, touch.TilePosition);
        else if (!isLocked)
            PickUp(world, touch);
    }
    if (isLocked)
        return;
    for (auto [entity, touch] : world.Filter<DragTouchComponent>())
        for (const Entity unit : world.Filter<DragStartComponent>(Without<DragEndComponent>).Entities())
            Carry(world, unit, touch);
}

void DragSystem::PickUp(World& world, const TileTouchComponent& touch) {
    const Entity unit = FindDraggable(world, touch.TilePosition);
    if (!unit || world.Has<DragStartComponent>(unit))
        return;
    world.Add(unit, DragJustStartedComponent{}, DragStartComponent{touch.TilePosition});
    world.Remove<DirectMovementAnimationComponent>(unit);
    // With the object at z 5 and the touch at 5.3 the offset is -0.3; when the finger is at 8.3,
    // Carry puts the object at 8, so it does not jump to the finger.
    _gripOffsetZ = world.Get<GameObjectComponent>(unit).GameObject->Position().z - touch.WorldPositionLastCollision.z;
    ShowCarried(world, unit, true);
}

void DragSystem::Carry(World& world, Entity unit, const DragTouchComponent& touch) const {
    const Vector3 finger = touch.WorldPosLastCollision;
    // The content rests 0.5 in from the object's corner, so taking 0.5 off x centres it under the
    // finger.
    world.Get<GameObjectComponent>(unit).GameObject->SetPosition({finger.x - 0.5f, 0, finger.z + _gripOffsetZ});

    // Low on the screen the hand hides more, so there the unit is held further ahead of the finger.
    const float ahead = 0.5f - 0.7f * Share(touch.ScreenPosition.y, Screen::Size().y);
    GameObject& content = *world.Get<ContentTransformComponent>(unit).Content;
    // The content moves after its object, as its x comes from there. At the bottom of the screen
    // it is 0.5 ahead of the finger, half way up 0.15, and at the top 0.2 behind.
    content.SetPosition({content.Position().x, DraggableObjectPosY, finger.z + ahead});
}

} // namespace Quillmere
