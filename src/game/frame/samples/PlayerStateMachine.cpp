/*
 * Drives an animated player from the arrow keys, with states that log what they do. Key presses
 * only set parameters on the animator; the code of a state follows when the animator reports that
 * it has been entered or left. A jump ends itself through a timer, whose callback asks the
 * animator to break off.
 */
#include "game/frame/samples/PlayerStateMachine.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "game/config/StateMachineConfig.h"
#include "game/data/Data.h"
#include "game/services/Timer.h"

namespace Quillmere {
namespace {

class IdleState final : public IState {
public:
    void Init() override { Log::Info("Start idle animation"); }
    void DeInit() override { Log::Info("Finish idle animation"); }
};

class RunState final : public IState {
public:
    void Init() override { Log::Info("Start run animation"); }
    void DeInit() override { Log::Info("Finish run animation"); }
};

class JumpState final : public IState {
public:
    explicit JumpState(Delegate<> breakAction) : _breakAction(std::move(breakAction)) {}

    void Init() override {
        Log::Info("Start jump animation");
        Service::Timer().AddDelayListener({this, &JumpState::OnJumpEnd}, Seconds);
    }

    void DeInit() override {
        Log::Info("Finish jump animation");
        // A jump that is left before its 2 seconds are up must take its callback back, or it would
        // break off whichever state came next.
        Service::Timer().RemoveDelayListener({this, &JumpState::OnJumpEnd});
    }

private:
    static constexpr float Seconds = 2;

    void OnJumpEnd() {
        Log::Info("Break jump");
        _breakAction();
    }

    Delegate<> _breakAction;
};

} // namespace

void PlayerStateMachineController::InitStates() {
    States["Run"] = std::make_unique<RunState>();
    States["Idle"] = std::make_unique<IdleState>();
    // The jump only asks the animator to leave; its `DeInit` follows once the animator reports the
    // exit.
    States["Jump"] = std::make_unique<JumpState>(Delegate<>{this, &StateMachineController::BreakState});
}

void PlayerStateMachineController::Run() {
    Animator->SetBool("Run", true);
}

void PlayerStateMachineController::Idle() {
    Animator->SetBool("Run", false);
}

void PlayerStateMachineController::Jump() {
    // The cast gives null for another state and for no state at all, so just a running jump holds
    // the trigger back.
    if (!dynamic_cast<JumpState*>(CurrentState))
        Animator->SetTrigger("Jump");
}

void PlayerStateMachineSystem::Start() {
    Service::Timer().AddUpdateListener({this, &PlayerStateMachineSystem::OnUpdate});
    const Template& player = Template::Require(Data::Configs().StateMachine->PlayerAnimator);
    _stateMachine = std::make_unique<PlayerStateMachineController>(player);
}

void PlayerStateMachineSystem::Stop() {
    Service::Timer().RemoveUpdateListener({this, &PlayerStateMachineSystem::OnUpdate});
    if (_stateMachine)
        _stateMachine->DeInit();
    Retire(std::move(_stateMachine));
}

void PlayerStateMachineSystem::OnUpdate() {
    // One press counts per update: Right goes before Left, and Left before Up.
    if (Input::KeyWentDown(Key::Right))
        _stateMachine->Run();
    else if (Input::KeyWentDown(Key::Left))
        _stateMachine->Idle();
    else if (Input::KeyWentDown(Key::Up))
        _stateMachine->Jump();
}

} // namespace Quillmere
