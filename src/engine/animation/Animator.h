#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorController;
class Rig;

// A state machine whose states play clips on the pieces below its object (docs/content.md has the format). Game code
// steers it through named parameters, which it looks at in its next step; names that it does not use are ignored.
// Switched off, it forgets its parameters and its state, so that it starts afresh when it is switched on again.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // A trigger stays set until a transition uses it. One name may serve as a trigger and as a bool.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    // What a parameter holds now; 0 for a name that it does not use.
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    // Jumps into a state, that far through its clip. An unknown state is ignored.
    void Play(std::string_view state, float normalizedTime = 0);

    std::string_view StateName() const;
    bool IsStateActive(std::string_view name) const { return StateName() == name; }
    // How many times the state's clip has played. It goes on past 1, also when the clip does not loop; a state
    // without a clip counts seconds.
    float NormalizedTime() const;

    // The behaviours of that type on all of its states.
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const PlacedBehaviour& placed : _behaviours)
            if (T* match = dynamic_cast<T*>(placed.Behaviour.get()))
                found.push_back(match);
        return found;
    }

    // Steps every animator that is switched on. The runtime calls it once a frame.
    static void UpdateAll();

    void Load(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Parameter {
        float Value = 0;
        bool Triggered = false;
    };
    struct PlacedBehaviour {
        std::size_t State;
        std::unique_ptr<StateBehaviour> Behaviour;
    };
    struct Stage;

    Parameter* ParameterToChange(std::string_view name);
    void Step(float seconds);
    void TakeTransition();
    void ChangeTo(std::size_t state);
    void Enter(std::size_t state, float normalizedTime, float blend);
    void TellBehaviours(std::size_t state, void (StateBehaviour::*step)(Animator&));
    void Advance(float seconds);
    bool SendEventsUpTo(float clipTime);
    float ClipTime() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<PlacedBehaviour> _behaviours;
    // Made at the first step, so that whoever made the object can still give it its rest pose.
    std::unique_ptr<Rig> _rig;
    Roster<Animator>::Seat _seat;
    float _speed = 1;

    std::size_t _state = 0;
    double _time = 0;
    double _lapStart = 0;
    std::size_t _nextEvent = 0;
    float _blend = 0;
    // Rises with every change of state, by which a step notices what its listeners have done.
    unsigned _visit = 0;
    bool _entered = false;
    bool _rigKnowsState = false;
    bool _mayTransition = true;
};

} // namespace Engine
