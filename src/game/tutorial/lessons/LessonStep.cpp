/*
 * Gives lesson steps their shared ways to restrict the player and give control back, mostly by
 * passing calls on to the tutorial service. A step takes a lock or narrows the field when it
 * shows, and the matching call must follow later, though a full lock may be lifted by another
 * step.
 */
#include "game/tutorial/lessons/LessonStep.h"

#include "game/components/InputComponents.h"
#include "game/components/PanelComponents.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/hud/buildings/BuildingUI.h"

namespace Quillmere {

void LessonStep::LockEverything() {
    LockButtons();
    Service::TutorialService().DisableFieldInput();
}

void LessonStep::UnlockEverything() {
    UnlockButtons();
    Service::TutorialService().EnableFieldInput();
}

void LessonStep::NarrowField(World& world, const std::vector<Vector2Int>& openCells, Entity draggable) {
    const TutorialService& service = Service::TutorialService();
    LockButtons();
    service.BlockFieldTiles(world, openCells);
    service.DisableCameraDrag();
    service.EnableLootCollection(false);
    // Collected in full before anything is removed, so the loop does not walk a filter that it is
    // changing. WidenField must be called on the same step object, since the list lives there.
    _warriorsWithDisabledDrag =
        world.Filter<DraggableComponent>().FindAll([&](Entity unit) { return unit != draggable; });
    for (const Entity unit : _warriorsWithDisabledDrag)
        world.Remove<DraggableComponent>(unit);
}

// Gives dragging back just to the units it was taken from. Those that have died meanwhile are
// skipped, and a step that never narrowed the field has an empty list.
void LessonStep::WidenField(World& world) {
    const TutorialService& service = Service::TutorialService();
    UnlockButtons();
    service.EnableCameraDrag();
    service.EnableLootCollection(true);
    for (const Entity unit : _warriorsWithDisabledDrag)
        if (world.IsAlive(unit))
            world.Add<DraggableComponent>(unit);
    service.UnblockField(world);
}

void LessonStep::PointOnScreen(GameObject& anchor, TutorialFingerType direction) {
    Service::TutorialService().InstantiateFinger(anchor, true, direction);
}

void LessonStep::PointOverField(GameObject& anchor, TutorialFingerType direction) {
    Service::TutorialService().InstantiateFinger(anchor, false, direction);
}

bool IsFieldTouched(World& world) {
    return world.Any<TileTouchComponent>();
}

// Also empty when the entity has no panels or the building's owned panel is not there, so callers
// can test the result alone.
Handle<ProduceBuildingUI> ProductionPanelOf(World& world, Entity building) {
    const auto* panels = world.TryGet<BuildingUIComponent>(building);
    if (!panels || !panels->OwnedBuildingUi)
        return {};
    return panels->OwnedBuildingUi->ProduceSubpanel();
}

} // namespace Quillmere
