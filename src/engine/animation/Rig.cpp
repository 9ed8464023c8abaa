/*
 * Connects the channels of an animator to setters on real objects and writes blended clip values
 * through them. The constructor makes one binding per channel and records its rest value; Begin
 * then points the bindings at a state's tracks, and Pose evaluates them. Bindings lie in the order
 * of the controller's channels, because tracks name their channel by position.
 */
#include "engine/animation/Rig.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

using Setter = std::function<void(const Vector4&)>;

// The first component with a settable property of this name wins, and Bind asks here before it
// tries the object's own properties.
std::pair<AnimatedProperty, Lifetime> ComponentProperty(GameObject& piece, std::string_view name) {
    for (const auto& component : piece.Components())
        if (auto* animatable = dynamic_cast<Animatable*>(component.get()))
            if (AnimatedProperty property = animatable->FindProperty(name); property.Set)
                return {std::move(property), *component};
    return {};
}

// Sets one of the object's own properties; all but "active" relative to what it is now.
Setter ObjectSetter(GameObject& piece, std::string_view name) {
    if (name == "at")
        return [&piece, rest = piece.LocalPosition()](Vector3 shift) { piece.SetLocalPosition(rest + shift); };
    if (name == "turn")
        return [&piece, rest = piece.LocalRotation()](Vector3 turn) { piece.SetLocalRotation(rest * Euler(turn)); };
    if (name == "scale")
        return [&piece, rest = piece.LocalScale()](Vector3 factor) { piece.SetLocalScale(rest * factor); };
    if (name == "active")
        return [&piece](const Vector4& on) { piece.SetActive(on.x > 0.5f); };
    return {};
}

} // namespace

Rig::Rig(const AnimatorController& controller, GameObject& root) {
    for (const auto& [name, property] : controller.Channels) {
        GameObject* piece = name.empty() ? &root : root.FindDescendant(name);
        // A missing piece still gets an empty binding, or the positions of all later channels
        // would shift.
        Binding& binding = _bindings.emplace_back(piece ? Bind(*piece, property) : Binding());
        binding.Shown = binding.Neutral;
    }
}

Rig::Binding Rig::Bind(GameObject& piece, const std::string& property) {
    Binding binding;
    if (auto [own, component] = ComponentProperty(piece, property); own.Set) {
        binding.Target = component;
        if (property == "at") {
            // A component's "at" is a shift from its rest, so its neutral value stays zero. Its
            // other properties are set outright and need their rest value as neutral.
            binding.Set = [set = std::move(own.Set), rest = own.Rest](const Vector4& shift) { set(rest + shift); };
        } else {
            binding.Set = std::move(own.Set);
            binding.Neutral = own.Rest;
        }
        return binding;
    }
    binding.Set = ObjectSetter(piece, property);
    if (!binding.Set) {
        Log::Error("\"{}\" has no property \"{}\" to animate", piece.Name(), property);
        return binding;
    }
    binding.Target = piece;
    binding.IsAngle = property == "turn";
    binding.IsSwitch = property == "active";
    // Scale is a factor, so 1 means unchanged. A piece found inactive keeps 0 and so returns to
    // being inactive.
    if (property == "scale" || (binding.IsSwitch && piece.IsActiveSelf()))
        binding.Neutral = Vector4(1);
    return binding;
}

// The bindings keep pointers into the state's tracks, so the state must stay in place until the
// next Begin. An angle shown as 350 fades from -10, the same pose by a shorter way.
void Rig::Begin(const AnimatorController::State& state, float blend) {
    _blend = blend;
    _sinceBegin = 0;
    for (Binding& binding : _bindings) {
        binding.Keys = nullptr;
        // A piece that has turned all the way round must not spin back.
        binding.FadesFrom = binding.IsAngle ? glm::mod(binding.Shown + 180.0f, 360.0f) - 180.0f : binding.Shown;
    }
    for (const auto& [channel, keys] : state.Tracks)
        _bindings[channel].Keys = &keys;
}

void Rig::Pose(float clipTime, float secondsPassed) {
    _sinceBegin += secondsPassed;
    for (Binding& binding : _bindings) {
        if (!binding.Target.IsAlive())
            continue;
        Vector4 value = binding.Keys ? binding.Keys->Evaluate(clipTime) : binding.Neutral;
        // Halfway through a blend of 0.5 seconds, at 0.25, the value is midway between the old
        // pose and the clip. Switches skip this and change at once. A blend of 0 never gets here,
        // so nothing is divided by zero.
        if (_sinceBegin < _blend && !binding.IsSwitch)
            value = LerpUnclamped(binding.FadesFrom, value, _sinceBegin / _blend);
        // The setter runs only when the value changes, so a piece resting at its neutral value is
        // not written to.
        if (std::exchange(binding.Shown, value) != value)
            binding.Set(value);
    }
}

} // namespace Engine
