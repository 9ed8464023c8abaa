/*
 * Runs the state machine of each animator that is switched on: OnEnable seats it in a shared
 * Stage, and UpdateAll steps those seated. A step enters the start state if none is entered, takes
 * at most one conditional transition, moves the clip on while sending its events, and poses the
 * rig last. Behaviours and listeners are called in the midst of this and may change the state or
 * switch the animator off. Therefore _visit rises with every entry and every switching off, and
 * code that has called out compares it before going on.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/CosmeticRandom.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace Engine {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;

// The animators that are switched on.
struct Animator::Stage {
    Roster<Animator> Playing;
    // Raised by OnEnable and lowered by UpdateAll before its first pass, so that afterwards it
    // tells whether anything was switched on during that pass.
    bool HasNewcomers = false;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Load(Fields& fields) {
    fields.Shorthand("extends");
    fields.Read("speed", _speed);
    _controller = fields.Shared<AnimatorController>([&] { return AnimatorController::Read(fields); });
    _state = _controller->Start;
    _parameters.resize(_controller->Parameters.size());
    // One flat list serves all states, each behaviour tagged with the index of its state. They are
    // made once here and outlive switching off and on.
    for (std::size_t state = 0; state < _controller->States.size(); ++state)
        for (const auto& [type, settings] : _controller->States[state].Behaviours)
            _behaviours.push_back({state, StateBehaviourTypes::Create(type, settings)});
}

void Animator::OnEnable() {
    if (!_controller)
        return;
    Stage& stage = Context::Get<Stage>();
    stage.Playing.Join(*this, _seat);
    stage.HasNewcomers = true;
}

void Animator::OnDisable() {
    _seat.Leave();
    // The values are reset but the size stays, because the controller's parameter indexes point
    // into this list. Behaviours get no OnExit here, and the raised _visit stops an entry or a
    // sending of events that is still under way.
    std::ranges::fill(_parameters, Parameter());
    _state = _controller ? _controller->Start : 0;
    _time = 0;
    _entered = false;
    _rigKnowsState = false;
    ++_visit;
}

void Animator::OnDestroy() {
    for (const PlacedBehaviour& placed : _behaviours)
        placed.Behaviour->Expire();
}

Animator::Parameter* Animator::ParameterToChange(std::string_view name) {
    const auto index = _controller ? _controller->FindParameter(name) : std::nullopt;
    if (!index)
        return nullptr;
    // A step looks at the transitions only after this flag was raised, so every setter has to come
    // through here.
    _mayTransition = true;
    return &_parameters[*index];
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = ParameterToChange(name))
        parameter->Triggered = false;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = ParameterToChange(name))
        parameter->Triggered = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = ParameterToChange(name))
        parameter->Value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const auto index = _controller ? _controller->FindParameter(name) : std::nullopt;
    return index ? _parameters[*index].Value : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Takes effect at once and without a blend, with OnExit and OnEnter called before it returns.
    // A negative time counts as 0.
    if (const auto index = _controller ? _controller->FindState(state) : std::nullopt)
        Enter(*index, normalizedTime > 0 ? normalizedTime : 0, 0);
}

std::string_view Animator::StateName() const {
    return _controller ? std::string_view(_controller->States[_state].Name) : std::string_view();
}

float Animator::NormalizedTime() const {
    const float length = _controller ? _controller->States[_state].Length : 0;
    return static_cast<float>(length > 0 ? _time / length : _time);
}

void Animator::UpdateAll() {
    Stage& stage = Context::Get<Stage>();
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    stage.HasNewcomers = false;
    stage.Playing.ForEach([&](Animator& animator) {
        animator.Step((animator._controller->Unscaled ? unscaled : scaled) * animator._speed);
    });
    // What a clip has just switched on must not be drawn once in its rest pose.
    if (stage.HasNewcomers)
        stage.Playing.ForEach([](Animator& animator) {
            // Zero seconds move no clip on, yet the step enters the start state, sends the events
            // due at its opening time and sets the pose.
            if (!animator._rigKnowsState)
                animator.Step(0);
        });
}

void Animator::Step(float seconds) {
    if (!_entered)
        ChangeTo(_controller->Start);
    // The flag is lowered before the look, because entering a state raises it again and the new
    // state's transitions must be examined in the next step.
    if (_entered && std::exchange(_mayTransition, false))
        TakeTransition();
    if (_entered)
        Advance(seconds);
    // A behaviour or a listener may have switched it off.
    if (!_entered || !_seat.IsTaken())
        return;
    if (!_rig)
        _rig = std::make_unique<Rig>(*_controller, Object());
    // The rig hears of a state only here, so one that was entered and left again before the pose
    // never reaches it.
    if (!std::exchange(_rigKnowsState, true))
        _rig->Begin(_controller->States[_state], _blend);
    _rig->Pose(ClipTime(), seconds);
}

void Animator::TakeTransition() {
    const auto holds = [this](const Condition& condition) {
        const Parameter& parameter = _parameters[condition.Parameter];
        if (condition.Kind == Condition::Test::Above)
            return parameter.Value > condition.Threshold;
        if (condition.Kind == Condition::Test::Below)
            return parameter.Value < condition.Threshold;
        // With a value of 0 and the trigger set, IsSet holds and IsNotSet does not; IsNotSet needs
        // both to be clear.
        return (parameter.Triggered || parameter.Value != 0) == (condition.Kind == Condition::Test::IsSet);
    };
    // The first transition that holds wins, so their order in the controller is their priority.
    for (const auto& [conditions, to] : _controller->States[_state].Transitions) {
        if (!std::ranges::all_of(conditions, holds))
            continue;
        // Only the triggers of the transition that is taken are used up. The loop has no early
        // exit, so that all of them are cleared.
        bool triggered = false;
        for (const Condition& condition : conditions)
            triggered |= std::exchange(_parameters[condition.Parameter].Triggered, false);
        // Only a trigger restarts the present state; a bool would do so in every frame.
        if (to != _state || triggered)
            return ChangeTo(to);
    }
}

void Animator::ChangeTo(std::size_t state) {
    const State& target = _controller->States[state];
    // The first entry does not blend, as there is no earlier state to blend from.
    Enter(state, target.RandomPhase ? CosmeticRandom().Value() : 0, _entered ? target.Blend : 0);
}

void Animator::Enter(std::size_t state, float normalizedTime, float blend) {
    const unsigned visit = ++_visit;
    // Lowered before the call, so that an OnExit that itself enters a state does not cause a
    // second OnExit. That inner entry raises _visit, and this older one then gives way to it.
    if (std::exchange(_entered, false))
        TellBehaviours(_state, &StateBehaviour::OnExit);
    if (visit != _visit)
        return;

    const State& entered = _controller->States[state];
    _state = state;
    _time = static_cast<double>(normalizedTime) * entered.Length;
    // Entering a looping clip of 2 seconds at 1.5 gives a _time of 3 and a lap start of 2, which
    // makes ClipTime 1.
    _lapStart = entered.Loops ? std::floor(static_cast<double>(normalizedTime)) * entered.Length : 0;
    // Skips the events before the starting point; one exactly on it is still sent. The count
    // serves as an index only because the events are sorted by time.
    _nextEvent = static_cast<std::size_t>(
        std::ranges::count_if(entered.Events, [this](const ClipEvent& event) { return event.Time < ClipTime(); }));
    _blend = blend;
    _entered = true;
    _rigKnowsState = false;
    _mayTransition = true;
    // Comes last, since OnEnter may enter another state and must find this one complete.
    TellBehaviours(state, &StateBehaviour::OnEnter);
}

void Animator::TellBehaviours(std::size_t state, void (StateBehaviour::*step)(Animator&)) {
    for (const PlacedBehaviour& placed : _behaviours)
        if (placed.State == state && !placed.Behaviour->IsExpired())
            Guarded("a state's behaviour", [&] { (*placed.Behaviour.*step)(*this); });
}

void Animator::Advance(float seconds) {
    const State& state = _controller->States[_state];
    _time += seconds;
    if (!SendEventsUpTo(ClipTime()))
        return;
    // Each lap ends with its remaining events sent. With a length of 1 and a _time of 2.3, the
    // laps are checked up to 2.3, 1.3 and 0.3. ReadClip lets a state loop only if its length is
    // above 0, without which this would never end.
    while (state.Loops && ClipTime() >= state.Length) {
        _lapStart += state.Length;
        _nextEvent = 0;
        if (!SendEventsUpTo(ClipTime()))
            return;
    }
    // The time beyond the end is not carried over into the next state. A looping state never gets
    // here with its length reached.
    if (state.Next && ClipTime() >= state.Length)
        ChangeTo(*state.Next);
}

// False when a listener has ended the state.
bool Animator::SendEventsUpTo(float clipTime) {
    const std::vector<ClipEvent>& events = _controller->States[_state].Events;
    const unsigned visit = _visit;
    while (visit == _visit && _nextEvent < events.size() && events[_nextEvent].Time <= clipTime) {
        // Counted as sent before anyone hears it, so that a listener that comes back here does not
        // send it twice.
        const ClipEvent& event = events[_nextEvent++];
        const auto& components = Object().Components();
        // Goes by index, as a listener may add components. A change of state holds back later
        // events, but the remaining components still hear this one.
        for (std::size_t i = 0; i < components.size() && !IsExpired(); ++i)
            if (auto* listener = dynamic_cast<ClipListener*>(components[i].get()))
                Guarded("a clip's event", [&] { listener->OnClipEvent(event); });
    }
    return visit == _visit;
}

float Animator::ClipTime() const {
    // Subtracted as doubles and narrowed afterwards, so that a clip that has looped for long keeps
    // its precision.
    return static_cast<float>(_time - _lapStart);
}

} // namespace Engine
