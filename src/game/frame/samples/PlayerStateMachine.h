#pragma once

#include "game/frame/samples/StateMachineController.h"

// A sample of the state machine at work: a player who stands, runs and jumps. The game does not use it.
namespace Quillmere {

class PlayerStateMachineController final : public StateMachineController {
public:
    using StateMachineController::StateMachineController;

    void Run();
    void Idle();
    // Does nothing during a jump.
    void Jump();

private:
    void InitStates() override;
};

// Something that works beside a battle's pipeline, on the timer of its own accord, from its start until it is stopped.
class IBattleSystem : public Tracked {
public:
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

// Steers that player with the arrow keys.
class PlayerStateMachineSystem final : public IBattleSystem {
public:
    void Start() override;
    void Stop() override;

private:
    void OnUpdate();

    std::unique_ptr<PlayerStateMachineController> _stateMachine;
};

} // namespace Quillmere
