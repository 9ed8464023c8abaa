#pragma once

#include "game/tutorial/TutorialSequenceStep.h"
#include "game/tutorial/guides/TutorialFinger.h"

#include <vector>

namespace Quillmere {

class ProduceBuildingUI;

// What the steps of the later levels share: the ways to hold the player to one button or to a few cells.
class LessonStep : public TutorialSequenceStep {
protected:
    using TutorialSequenceStep::TutorialSequenceStep;

    // The buttons and the field.
    static void LockEverything();
    static void UnlockEverything();

    // Leaves the field open to touches, but only these cells and this one unit respond.
    void NarrowField(World& world, const std::vector<Vector2Int>& openCells, Entity draggable);
    void WidenField(World& world);

    static void PointOnScreen(GameObject& anchor, TutorialFingerType direction);
    static void PointOverField(GameObject& anchor, TutorialFingerType direction);

private:
    std::vector<Entity> _warriorsWithDisabledDrag;
};

// A touch on the field has begun or ended in this frame.
bool IsFieldTouched(World& world);
// Empty until the building produces.
Handle<ProduceBuildingUI> ProductionPanelOf(World& world, Entity building);

} // namespace Quillmere
