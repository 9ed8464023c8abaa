/*
 * Turns layered JSON into an AnimatorController. Descriptions stacks the extended animators, the
 * most basic at the bottom, and the object's own template layers on top. ControllerReader first
 * registers the names of all states, then gathers for each state its layers and those of the state
 * it is like, and reads clip, behaviours and transitions from that stack. Parameters and channels
 * get their indexes when they are first mentioned, and transitions refer to states and parameters
 * by index.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/core/Resources.h"
#include "engine/scene/Fields.h"

namespace Engine {

namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
// The descriptions that make up one thing, the most basic first.
using Layers = std::vector<Json>;

// Bounds both the chain of "extends" and the chain of "like". Circles are recognised by reaching
// it, so a longer honest chain is refused too: sixteen extended animators load, a seventeenth
// fails.
constexpr std::size_t MaxLayers = 16;

// The member as the topmost layer that mentions it has it.
Json Topmost(const Layers& layers, std::string_view key) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        if (const Json member = (*layer)[key]; member.IsPresent())
            return member;
    return {};
}

template <class T>
T TopmostOr(const Layers& layers, std::string_view key, T fallback) {
    // A topmost member that tests false also gives the fallback; the layers below it are not
    // asked.
    const Json member = Topmost(layers, key);
    return member ? member.As<T>() : fallback;
}

// The members of an object that every layer may add to, replace or strike out with null; upper layers come first.
OrderedMap<std::string, Json> Merged(const Layers& layers, std::string_view key) {
    OrderedMap<std::string, Json> mentioned;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        for (const auto& [name, member] : (*layer)[key].Members())
            if (!mentioned.Contains(name))
                mentioned[std::string(name)] = member;
    // Nulls are dropped only in this second pass. In the first they must hold their name, or a
    // member struck out by an upper layer would come back from a lower one.
    OrderedMap<std::string, Json> kept;
    for (const auto& [name, member] : mentioned)
        if (member)
            kept[name] = member;
    return kept;
}

// The chain of assets that an animator extends, and on top of them what its templates say themselves.
Layers Descriptions(Fields& fields) {
    Layers layers;
    // Walks from the nearest base to the most distant. Each goes in at the front, so the front
    // layer is always the one whose "extends" leads on.
    for (Json path = fields["extends"]; path; path = layers.front()["extends"]) {
        const Json base = Resources::LoadJson(path.AsText());
        if (!base)
            path.Fail("there is no such animator");
        if (layers.size() == MaxLayers)
            path.Fail("the animators extend one another in a circle");
        base.AllowOnly({"extends", "unscaled", "start", "when", "states"});
        layers.insert(layers.begin(), base);
    }
    // The templates' layers go on top, where they override every extended animator; layers that
    // are not objects are left out.
    std::ranges::copy_if(fields.Layers(), std::back_inserter(layers), &Json::IsObject);
    return layers;
}

// Items are only ever appended, so an index once given stays valid while reading goes on.
template <class T>
std::size_t IndexOrAppend(std::vector<T>& items, const T& item) {
    const auto index = static_cast<std::size_t>(std::find(items.begin(), items.end(), item) - items.begin());
    if (index == items.size())
        items.push_back(item);
    return index;
}

ClipEvent ReadEvent(const Json& json) {
    if (!json.IsArray() || json.Size() < 2 || json.Size() > 3)
        json.Fail("an event is [time, name] or [time, name, argument]");
    ClipEvent event;
    event.Time = json.At(0).As<float>();
    event.Name = json.At(1).AsText();
    // A third element is kept as text if it is a string and must otherwise be an integer: [0.4,
    // "Hit", "left"] sets Text, [0.4, "Hit", 2] sets Number.
    if (json.Size() == 3 && json.At(2).IsString())
        event.Text = json.At(2).AsText();
    else if (json.Size() == 3)
        event.Number = json.At(2).As<int>();
    return event;
}

// Folds an animator's description, and those it extends, into a controller.
class ControllerReader {
public:
    explicit ControllerReader(Layers layers) : _layers(std::move(layers)) {}

    AnimatorController Read() && {
        // All names come before any state is read, because "like", "next" and "when" may name a
        // state described later. It also keeps States from growing while the loop below holds
        // references into it.
        for (const Json& layer : _layers)
            for (const auto& [name, state] : layer["states"].Members())
                if (!_controller.FindState(name))
                    _controller.States.emplace_back().Name = name;
        for (State& state : _controller.States)
            ReadState(state, LayersOf(state.Name));
        if (const Json start = Topmost(_layers, "start"))
            _controller.Start = StateNamed(start);
        _controller.Unscaled = TopmostOr(_layers, "unscaled", false);
        return std::move(_controller);
    }

private:
    Layers LayersOf(std::string_view state, std::size_t depth = 0) const {
        Layers layers;
        for (const Json& layer : _layers)
            if (const Json description = layer["states"][state]) {
                description.AllowOnly({"like", "length", "loop", "randomPhase", "blend", "tracks", "events", "when",
                                       "next", "final", "behaviours"});
                layers.push_back(description);
            }
        // The model's layers go beneath the state's own, which therefore win. They are gathered
        // from all animators, so if "run" is like "walk", a template that changes "walk" also
        // changes "run" wherever "run" says nothing itself.
        if (const Json like = Topmost(layers, "like")) {
            if (depth == MaxLayers)
                like.Fail("the states are like one another in a circle");
            const Layers model = LayersOf(_controller.States[StateNamed(like)].Name, depth + 1);
            layers.insert(layers.begin(), model.begin(), model.end());
        }
        return layers;
    }

    std::size_t StateNamed(const Json& name) const {
        const auto state = _controller.FindState(name.AsText());
        if (!state)
            name.Fail("there is no such state");
        return *state;
    }

    void ReadState(State& state, const Layers& layers) {
        ReadClip(state, layers);
        state.Behaviours = Merged(layers, "behaviours");
        if (const Json next = Topmost(layers, "next"))
            state.Next = StateNamed(next);
        // The animator's own "when" is copied into every state that is not final, ahead of the
        // state's transitions. Since the animator takes the first that holds, the shared ones have
        // priority.
        if (!TopmostOr(layers, "final", false))
            ReadTransitions(state, _layers);
        ReadTransitions(state, layers);
    }

    void ReadClip(State& state, const Layers& layers) {
        float lastTime = 0;
        // Tracks are merged by target over the layers, whereas the events below come whole from
        // the topmost layer that mentions them.
        for (const auto& [target, keys] : Merged(layers, "tracks")) {
            state.Tracks.emplace_back(ChannelNamed(target), keys.As<Track>());
            lastTime = std::max(lastTime, state.Tracks.back().second.EndTime());
        }
        for (const Json& event : Topmost(layers, "events").Items()) {
            state.Events.push_back(ReadEvent(event));
            lastTime = std::max(lastTime, state.Events.back().Time);
        }
        // The animator stops at the first event that is not yet due, which needs them in order of
        // time. Events at the same time keep the order in which they are written.
        std::stable_sort(state.Events.begin(), state.Events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.Time < b.Time; });
        // Without a length of its own the clip lasts until its last key or event: a track ending
        // at 0.8 and an event at 1 give 1.
        state.Length = TopmostOr(layers, "length", lastTime);
        state.Blend = TopmostOr(layers, "blend", 0.0f);
        // A looping clip without length would keep the animator's lap loop running forever.
        state.Loops = TopmostOr(layers, "loop", false) && state.Length > 0;
        state.RandomPhase = TopmostOr(layers, "randomPhase", false);
    }

    std::size_t ChannelNamed(const std::string& target) {
        // Splits at the last point, so "a.b.x" becomes "a.b" and "x". States that name the same
        // target share one channel.
        const std::size_t point = target.rfind('.');
        if (point == std::string::npos)
            return IndexOrAppend(_controller.Channels, {"", target});
        return IndexOrAppend(_controller.Channels, {target.substr(0, point), target.substr(point + 1)});
    }

    void ReadTransitions(State& state, const Layers& layers) {
        // The text of the conditions is the key of the merge, so an upper layer replaces or
        // strikes out a transition only by repeating that text exactly.
        for (const auto& [conditions, target] : Merged(layers, "when")) {
            AnimatorController::Transition& transition = state.Transitions.emplace_back();
            transition.To = StateNamed(target);
            // All parts must hold together: "Speed > 0.5 & !Dead" becomes Above 0.5 on Speed and
            // IsNotSet on Dead.
            for (const auto& condition : Split(conditions, '&'))
                transition.Conditions.push_back(ReadCondition(Trim(condition), target));
        }
    }

    Condition ReadCondition(std::string_view text, const Json& place) {
        Condition condition;
        if (const std::size_t sign = text.find_first_of("<>"); sign != std::string_view::npos) {
            condition.Kind = text[sign] == '>' ? Condition::Test::Above : Condition::Test::Below;
            const auto threshold = ParseNumber<float>(text.substr(sign + 1));
            if (!threshold)
                place.Fail("a comparison needs a number on its right");
            condition.Threshold = *threshold;
            text = Trim(text.substr(0, sign));
        } else if (text.starts_with('!')) {
            condition.Kind = Condition::Test::IsNotSet;
            text.remove_prefix(1);
        }
        // Parameters exist by being used in a condition. A name that no condition mentions gets no
        // index, and the animator's setters ignore it.
        condition.Parameter = IndexOrAppend(_controller.Parameters, std::string(text));
        return condition;
    }

    Layers _layers;
    AnimatorController _controller;
};

} // namespace

AnimatorController AnimatorController::Read(Fields& fields) {
    // Asking for them is what makes these fields known; their values are merged over all layers.
    for (const std::string_view key : {"unscaled", "start", "when", "states"})
        fields[key];
    AnimatorController controller = ControllerReader(Descriptions(fields)).Read();
    // The animator looks up its present state without checking for an empty list, so at least one
    // has to exist.
    if (controller.States.empty())
        fields.Fail("an animator needs a state");
    return controller;
}

std::optional<std::size_t> AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Name == name)
            return i;
    return std::nullopt;
}

// The index also serves for the animator's own list of values, which Load makes as long as
// Parameters.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i] == name)
            return i;
    return std::nullopt;
}

} // namespace Engine
