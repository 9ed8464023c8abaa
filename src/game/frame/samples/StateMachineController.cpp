/*
 * Forwards the enter and exit events of an animator's states to the `IState` objects stored under
 * the same names. The animator decides on the changes and this code follows. `CurrentState` only
 * points into `States`, which owns the objects.
 */
#include "game/frame/samples/StateMachineController.h"

#include "engine/core/Json.h"
#include "engine/scene/Template.h"

namespace Quillmere {

void EmptyBehaviour::Read(const Json& settings) {
    _name = settings.Require("_name").AsText();
}

StateMachineController::StateMachineController(const Template& animated)
    : Animator(animated.Instantiate().RequireComponent<Engine::Animator>()) {
    for (EmptyBehaviour* behaviour : Animator->GetBehaviours<EmptyBehaviour>()) {
        behaviour->Started += {this, &StateMachineController::OnStateStarted};
        behaviour->Finished += {this, &StateMachineController::OnStateFinished};
    }
}

void StateMachineController::DeInit() {
    if (CurrentState)
        std::exchange(CurrentState, nullptr)->DeInit();
    if (Animator)
        Animator->Object().Destroy();
}

void StateMachineController::BreakState() {
    Animator->SetTrigger("BreakState");
}

IState* StateMachineController::FindState(const std::string& stateName) const {
    const auto* state = States.Find(stateName);
    if (!state)
        Log::Error("Unknown state in state machine: {}", stateName);
    return state ? state->get() : nullptr;
}

void StateMachineController::OnStateStarted(const std::string& stateName) {
    // Done here and not in the constructor, where the derived class's override could not yet be
    // called.
    if (!std::exchange(_isInit, true))
        InitStates();
    if (IState* state = FindState(stateName)) {
        CurrentState = state;
        state->Init();
    }
}

void StateMachineController::OnStateFinished(const std::string& stateName) {
    if (IState* state = FindState(stateName)) {
        state->DeInit();
        // The next state may be entered before the old one is left: if Jump starts and then Run
        // finishes, `CurrentState` must stay on Jump.
        if (state == CurrentState)
            CurrentState = nullptr;
    }
}

} // namespace Quillmere
