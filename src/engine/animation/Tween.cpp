/*
 * Builds timelines through chained calls and plays them frame by frame. Start puts a new timeline
 * into the list that Tweens owns, and the methods after it add steps or change settings on that
 * timeline, returning the tween for the next call. Order matters for two of them: Join affects the
 * step added after it, Eased the one added before it. Tweens::Update advances the timelines and
 * then retires those that have ended.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <optional>

namespace Engine {

namespace {

Timeline::Step PoseStep(GameObject& object, Vector3 (GameObject::*get)() const, void (GameObject::*set)(Vector3),
                        Vector3 to, float seconds) {
    return {seconds, [=, target = Handle(object), from = std::optional<Vector3>()](float progress) mutable {
                if (!target)
                    return;
                // The start is read when the step first runs, not when it is added, so a move that
                // follows another begins where that one ended. It is then kept, so a loop repeats
                // the same path.
                if (!from)
                    from = (*target.*get)();
                (*target.*set)(glm::mix(*from, to, progress));
            }};
}

// The tween is taken by value, because the routine may outlive the one it was asked of.
Routine WhilePlaying(Tween tween) {
    while (tween.IsPlaying())
        co_await NextFrame();
}

} // namespace

Tween Tween::Start(Lifetime owner) {
    Tween tween;
    tween._timeline = *Context::Get<Tweens>()._playing.emplace_back(std::make_unique<Timeline>(std::move(owner)));
    return tween;
}

Tween Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    if (_timeline)
        _timeline->Add(
            {seconds, [=, apply = std::move(apply)](float progress) { apply(glm::mix(from, to, progress)); }});
    return *this;
}

Tween Tween::Move(GameObject& object, Vector3 worldPosition, float seconds) const {
    if (_timeline)
        _timeline->Add(PoseStep(object, &GameObject::Position, &GameObject::SetPosition, worldPosition, seconds));
    return *this;
}

Tween Tween::MoveLocal(GameObject& object, Vector3 localPosition, float seconds) const {
    if (_timeline)
        _timeline->Add(
            PoseStep(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, localPosition, seconds));
    return *this;
}

Tween Tween::Scale(GameObject& object, Vector3 localScale, float seconds) const {
    if (_timeline)
        _timeline->Add(PoseStep(object, &GameObject::LocalScale, &GameObject::SetLocalScale, localScale, seconds));
    return *this;
}

Tween Tween::Wait(float seconds) const {
    // This step does nothing but lengthen the timeline, which delays what is added next.
    if (_timeline)
        _timeline->Add({.Seconds = seconds});
    return *this;
}

Tween Tween::Call(std::function<void()> callback) const {
    // With no length, the step is done as soon as the timeline reaches it.
    if (_timeline)
        _timeline->Add({.Callback = std::move(callback)});
    return *this;
}

Tween Tween::Join() const {
    // After a step of 2 seconds that starts at 0, a joined one of 1 second also starts at 0, and
    // the next unjoined step starts at 2.
    if (_timeline)
        _timeline->JoinNext();
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return Eased(CurveOf(ease));
}

Tween Tween::Eased(const Curve& curve) const {
    if (_timeline)
        _timeline->EaseLast(curve);
    return *this;
}

Tween Tween::Unscaled() const {
    if (_timeline)
        _timeline->Unscaled = true;
    return *this;
}

Tween Tween::Loop() const {
    if (_timeline)
        _timeline->Loops = true;
    return *this;
}

Tween Tween::Speed(float factor) const {
    if (_timeline)
        _timeline->Speed = factor;
    return *this;
}

bool Tween::IsPlaying() const {
    return _timeline && !_timeline->HasEnded();
}

void Tween::Kill() const {
    // The remaining steps are dropped where they stand, whereas Complete takes them to their end
    // first.
    if (_timeline)
        _timeline->Expire();
}

void Tween::Complete() const {
    if (_timeline)
        _timeline->Complete(true);
}

void Tween::CompleteWithoutCallbacks() const {
    if (_timeline)
        _timeline->Complete(false);
}

Routine Tween::Finished() const {
    return WhilePlaying(*this);
}

Tweens::Tweens() = default;
Tweens::~Tweens() = default;

void Tweens::Update() {
    // Those that a step starts wait for the next frame.
    for (std::size_t i = 0, count = _playing.size(); i < count; ++i) {
        // The list may grow while a step runs, but it holds pointers, so this reference stays
        // valid.
        Timeline& timeline = *_playing[i];
        timeline.Advance(timeline.Unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    // Freed later, because what a step has captured may start or kill tweens in its destructor.
    for (auto& timeline : _playing)
        if (timeline->HasEnded())
            Retire(std::move(timeline));
    // Retiring moves a timeline out and leaves a null in its place. These are erased only after
    // the loop, which must not lose its position.
    std::erase(_playing, nullptr);
}

} // namespace Engine
