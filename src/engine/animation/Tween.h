#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class GameObject;
class Timeline;

// A run of timed steps that plays by itself and ends silently with its owner. One step makes a plain tween or a
// delayed call, several make a sequence:
//
//     _flight = Tween::Start(this)
//                   .Wait(0.2f)
//                   .Move(card, slot, 0.5f).Eased(Ease::InSine)
//                   .Join().Scale(card, Vector3(1), 0.3f)
//                   .Call([this] { Reveal(); })
//                   .Unscaled();
//
// A Tween is only a handle: dropping it stops nothing, and on one that is empty or has ended every operation does
// nothing. Steps follow one another, and changes ease with OutQuad unless told otherwise.
class Tween {
public:
    Tween() = default;
    // Time starts to pass for it at the next update of the tweens, so add the steps at once.
    static Tween Start(Lifetime owner);

    Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;
    // These start from wherever the object is when their turn comes, and skip an object that is gone.
    Tween Move(GameObject& object, Vector3 worldPosition, float seconds) const;
    Tween MoveLocal(GameObject& object, Vector3 localPosition, float seconds) const;
    Tween Scale(GameObject& object, Vector3 localScale, float seconds) const;
    Tween Wait(float seconds) const;
    // Called once everything before it has finished; as the last step it is the completion callback.
    Tween Call(std::function<void()> callback) const;

    // Makes the next step start together with the previous one.
    Tween Join() const;
    // Sets how the step that was added last progresses.
    Tween Eased(Ease ease) const;
    Tween Eased(const Curve& curve) const;

    // Ignores the game's time scale.
    Tween Unscaled() const;
    // Starts over at the end, until it is killed.
    Tween Loop() const;
    // Its own time scale; may be changed while it plays.
    Tween Speed(float factor) const;

    bool IsPlaying() const;
    // Stops where it is.
    void Kill() const;
    // Jumps to the end through all remaining steps.
    void Complete() const;
    // The same, but leaves out the remaining callbacks.
    void CompleteWithoutCallbacks() const;
    // For a routine to await; it goes on once the tween has ended in any way.
    Routine Finished() const;

private:
    Handle<Timeline> _timeline;
};

// The tweens that are playing, in the order in which they were started. The runtime updates them once a frame.
class Tweens {
public:
    Tweens();
    ~Tweens();

    void Update();

private:
    friend class Tween;
    std::vector<std::unique_ptr<Timeline>> _playing;
};

} // namespace Engine
