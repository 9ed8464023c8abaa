#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Json.h"
#include "engine/scene/Animatable.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class Fields;

// What an animator plays, as read from its template and assets (docs/content.md has the format): states, each with its
// clip, and the transitions between them. It never changes and is shared by all animators that play it. States,
// parameters and channels refer to one another by their positions in the lists below.
struct AnimatorController {
    // Something that clips drive: one property of one named piece. No name means the animator's own object.
    struct Channel {
        std::string Piece;
        std::string Property;
        bool operator==(const Channel&) const = default;
    };

    struct Condition {
        enum class Test { IsSet, IsNotSet, Above, Below };
        std::size_t Parameter = 0;
        Test Kind = Test::IsSet;
        float Threshold = 0;
    };

    struct Transition {
        std::vector<Condition> Conditions;
        std::size_t To = 0;
    };

    struct State {
        std::string Name;
        float Length = 0;
        // Seconds over which the previous pose fades into this clip.
        float Blend = 0;
        bool Loops = false;
        bool RandomPhase = false;
        std::vector<std::pair<std::size_t, Track>> Tracks;
        // In order of time.
        std::vector<ClipEvent> Events;
        // In order of precedence, those that apply to every state included.
        std::vector<Transition> Transitions;
        std::optional<std::size_t> Next;
        // The settings of each behaviour by the name of its type.
        OrderedMap<std::string, Json> Behaviours;
    };

    static AnimatorController Read(Fields& fields);

    std::optional<std::size_t> FindState(std::string_view name) const;
    std::optional<std::size_t> FindParameter(std::string_view name) const;

    std::vector<State> States;
    std::vector<std::string> Parameters;
    std::vector<Channel> Channels;
    std::size_t Start = 0;
    bool Unscaled = false;
};

} // namespace Engine
