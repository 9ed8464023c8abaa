#pragma once

#include "engine/animation/Tween.h"
#include "engine/ecs/World.h"
#include "game/tutorial/guides/TutorialMessage.h"

#include <string_view>

namespace Quillmere {

// One step of a tutorial. It runs at most once in a battle: either live, or as a replay (`fromSave`), which only
// rebuilds what outlasts the tutorial. Tweens and listeners that it owns end with it, and so do the message, the
// fingers and the buttons that it has let through.
class TutorialSequenceStep : public Tracked {
public:
    // The name under which it is reported; a silent step has none.
    explicit TutorialSequenceStep(std::string_view analyticsStepData = {}) : _analyticsStepData(analyticsStepData) {}

    std::string_view AnalyticsStepData() const { return _analyticsStepData; }

    void Init(World& world, bool fromSave);
    // In every frame while it is the current step, also while somebody else holds the button lock.
    virtual void Update(World&) {}
    // The last step is never asked.
    virtual bool CanGoToNextStep(World&) { return false; }
    void Deinit(World& world, bool fromSave);

    bool IsDone() const { return _done; }

protected:
    // At its start, live or replayed.
    virtual void Apply(World&) {}
    // After that, only live: locks, fingers and texts.
    virtual void Show(World&) {}
    // At its end, live or replayed. Whatever a tutorial locks, it releases here in the same or a later step.
    virtual void Release(World&) {}

    // For a step that has run through, or whose target is missing: the next one follows, or the tutorial finishes.
    void MarkDone() { _done = true; }

    static void LockButtons();
    static void UnlockButtons();
    static void AllowButton(std::string_view buttonId);
    static void ShowMessage(std::string_view textKey, TutorialMessagePlace place);

    // Starts a tween of this step that centres the camera on a cell. Append what follows: `CenterCamera(cell).Call(…)`.
    Tween CenterCamera(Vector2Int cell) const;
    // The same towards any z of the camera's rig, each z on the way handed to `apply`.
    Tween GlideCamera(float z, void (*apply)(float) = SetCameraZ) const;
    static void SetCameraZ(float z);

private:
    std::string_view _analyticsStepData;
    bool _done = false;
};

} // namespace Quillmere
