#pragma once

#include "engine/animation/Animator.h"
#include "game/services/Prelude.h"

#include <memory>
#include <string>

namespace Engine {
class Template;
}

namespace Quillmere {

// Sits on an animator's state and tells, under the name that it is given, when that is entered and left.
class EmptyBehaviour final : public StateBehaviour {
public:
    Event<const std::string&> Started;
    Event<const std::string&> Finished;

    void Read(const Json& settings) override;
    void OnEnter(Animator&) override { Started.Raise(_name); }
    void OnExit(Animator&) override { Finished.Raise(_name); }

private:
    std::string _name;
};

// The code of one animator state: set up when the state is entered, torn down when it is left.
class IState : public Tracked {
public:
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

// Makes an animated object and mirrors its animator's states into code: each state with an EmptyBehaviour has an IState
// that is told of its beginning and its end.
class StateMachineController : public Tracked {
public:
    explicit StateMachineController(const Template& animated);

    // Ends the current state and destroys the object.
    void DeInit();
    void BreakState();

protected:
    // Fills `States`, when the first one begins.
    virtual void InitStates() = 0;

    OrderedMap<std::string, std::unique_ptr<IState>> States;
    IState* CurrentState = nullptr;
    Handle<Engine::Animator> Animator;

private:
    IState* FindState(const std::string& stateName) const;
    void OnStateStarted(const std::string& stateName);
    void OnStateFinished(const std::string& stateName);

    bool _isInit = false;
};

} // namespace Quillmere
