/*
 * Runs a tutorial as a small state machine over its steps: waiting at index -1, then one current
 * step at a time, then finished. Each update may begin it, advance it by one step or end it, and
 * the shared button lock decides whether any of that may happen. Ending early and loading a
 * completed tutorial take the same replay path, which also stores the id.
 */
#include "game/tutorial/BaseTutorial.h"

#include "game/components/InputComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Data.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/framework/UiManager.h"

namespace Quillmere {

bool BaseTutorial::IsCompleted(std::string_view tutorialId) {
    return Data::Meta().CompletedTutorials.Contains(tutorialId);
}

bool BaseTutorial::IsPlayerFree(World& world) {
    return Service::UiManager().ShownScreensCount() == 1 && !world.Any<DragStartComponent>();
}

void BaseTutorial::Setup(World& world) {
    // Runs before `_world` is set, so an override has to use what it can reach without the
    // tutorial's world.
    OnSetup();
    _world = &world;
}

void BaseTutorial::SetupAfterSave() {
    if (IsCompleted(Id()) || IsOvertaken(*_world))
        ReplayRemainingSteps();
}

void BaseTutorial::Update() {
    World& world = *_world;
    if (_finished)
        return;
    if (IsLockedOut()) {
        // A running step still gets its frame during a foreign lock, but start, advance and finish
        // are all held back.
        if (IsStarted())
            CurrentStep().Update(world);
        return;
    }
    if (!IsStarted()) {
        if (IsOvertaken(world))
            return ReplayRemainingSteps();
        if (!CanBegin())
            return;
        BeginNextStep();
    }
    // Comes before the step's own update, so a goal the player has already reached ends the
    // tutorial even in the frame in which it began.
    if (CanFinish(world))
        return Finish();

    TutorialSequenceStep& step = CurrentStep();
    if (!step.IsDone())
        step.Update(world);
    if (_currentStepIndex == StepCount() - 1) {
        if (step.IsDone())
            Finish();
    } else if (step.IsDone() || step.CanGoToNextStep(world)) {
        step.Deinit(world, false);
        BeginNextStep();
    }
}

void BaseTutorial::DeactivateTutorial() {
    if (IsStarted() && !_finished && !IsCompleted(Id()))
        CurrentStep().Deinit(*_world, false);
}

bool BaseTutorial::IsLockedOut() const {
    return Data::Battle().UiButtons.UiButtonsDisabled && !_holdsLock;
}

bool BaseTutorial::CanBegin() {
    // Saved warriors come back as requests; until those are served, the field looks emptier than it is.
    return IsPlayerFree(*_world) && !_world->Any<CreateUnitRequestComponent>() &&
           !Service::TutorialService().IsFieldInputDisabled() && CanStart(*_world);
}

void BaseTutorial::BeginNextStep() {
    ++_currentStepIndex;
    CurrentStep().Init(*_world, false);
    // Read after the step's `Init`, so it covers a lock the step has just taken and one kept from
    // an earlier step.
    _holdsLock = Data::Battle().UiButtons.UiButtonsDisabled;
    Service::AnalyticsService().SendTutorialStepEvent(AnalyticsId(), CurrentStep().AnalyticsStepData());
}

void BaseTutorial::Finish() {
    CurrentStep().Deinit(*_world, false);
    Service::AnalyticsService().SendTutorialComplete();
    ReplayRemainingSteps();
}

void BaseTutorial::ReplayRemainingSteps() {
    _finished = true;
    // Goes on after the current index: with 3 steps and index 0 it replays 1 and 2; at index -1 it
    // replays all three.
    while (_currentStepIndex + 1 < StepCount()) {
        ++_currentStepIndex;
        CurrentStep().Init(*_world, true);
        CurrentStep().Deinit(*_world, true);
    }
    if (!IsCompleted(Id()))
        Data::Meta().CompletedTutorials.Add(Id());
}

} // namespace Quillmere
