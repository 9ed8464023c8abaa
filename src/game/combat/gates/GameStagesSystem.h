#pragma once

#include "engine/ecs/System.h"
#include "engine/ecs/World.h"
#include "game/components/StageComponents.h"
#include "game/services/Prelude.h"

namespace Quillmere {

// Leads defeated gates through their stages: the claim button, the fall, the reward, and last the claim itself, which
// opens the next stage of the field or wins the level. The interface takes two of the steps, from RewardGiven and from
// RewardPopup. At set-up the stages that a saved battle had opened are opened again.
class GameStagesSystem final : public System {
public:
    explicit GameStagesSystem(Delegate<> winCallback) : _winCallback(std::move(winCallback)) {}

    void Init(World& world) override;
    void Run(World& world) override;

private:
    void HandleDefeatedGates(World& world, Entity gates, GatesUnlockStage& stage);
    void Claim(World& world, Entity gates) const;

    Delegate<> _winCallback;
    float _gatesFallTimer = 0;
};

} // namespace Quillmere
