#pragma once

#include "game/tutorial/TutorialIds.h"
#include "game/tutorial/TutorialSequenceStep.h"

#include <memory>
#include <vector>

namespace Quillmere {

// A sequence of steps between a start condition and a finish condition; it lives for one battle. A subclass adds its
// steps in its constructor.
//
// The button lock has one holder. While it is somebody else's, a tutorial neither starts, advances nor finishes. One
// that finishes before its last step replays the remaining ones, so it leaves what a restart would find.
class BaseTutorial {
public:
    virtual ~BaseTutorial() = default;

    std::string_view Id() const { return _tutorialId; }
    std::string_view AnalyticsId() const { return _tutorialAnalyticsId.empty() ? _tutorialId : _tutorialAnalyticsId; }
    bool IsStarted() const { return _currentStepIndex >= 0; }
    bool IsFinished() const { return _finished; }

    void Setup(World& world);
    // Replays the tutorial if it has been completed.
    void SetupAfterSave();
    void Update();
    // For the end of the battle: ends the running step, and stores nothing.
    void DeactivateTutorial();

    static bool IsCompleted(std::string_view tutorialId);
    // Only the main screen is shown, and no unit is being dragged.
    static bool IsPlayerFree(World& world);

protected:
    explicit BaseTutorial(std::string_view tutorialId, std::string_view tutorialAnalyticsId = "ftue")
        : _tutorialId(tutorialId), _tutorialAnalyticsId(tutorialAnalyticsId) {}

    template <std::derived_from<TutorialSequenceStep> Step, class... Args>
    void AddStep(Args&&... args) {
        _tutorialSteps.push_back(std::make_unique<Step>(std::forward<Args>(args)...));
    }

    // When the battle sets it up, before anything else.
    virtual void OnSetup() {}
    // Asked only in frames in which the player is free.
    virtual bool CanStart(World&) { return true; }
    // Asked in every frame from the start on. The tutorial also finishes when its last step is done.
    virtual bool CanFinish(World&) { return false; }
    // The player is past it although it has not started: it is then replayed and stored as completed.
    virtual bool IsOvertaken(World&) { return false; }

private:
    TutorialSequenceStep& CurrentStep() const { return *_tutorialSteps[_currentStepIndex]; }
    int StepCount() const { return static_cast<int>(_tutorialSteps.size()); }
    bool IsLockedOut() const;
    bool CanBegin();
    void BeginNextStep();
    void Finish();
    void ReplayRemainingSteps();

    std::string_view _tutorialId;
    std::string_view _tutorialAnalyticsId;
    std::vector<std::unique_ptr<TutorialSequenceStep>> _tutorialSteps;
    World* _world = nullptr;
    int _currentStepIndex = -1;
    bool _finished = false;
    bool _holdsLock = false;
};

} // namespace Quillmere
