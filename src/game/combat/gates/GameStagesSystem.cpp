/*
 * Moves defeated gates through GatesUnlockStage with a chain of ifs, so one frame can carry them
 * over several stages in a row. Run does the waiting, on a timer or on the reward screen, and
 * Claim ends the chain by marking the gates destroyed and opening the ground behind them. Init has
 * to come first: it replays the openings of earlier claims and puts back the panels and broken
 * decor that the remaining gates' stages call for. The stage lives on the entity, while the fall
 * timer is one value for the whole system.
 */
#include "game/combat/gates/GameStagesSystem.h"

#include "engine/animation/Animator.h"
#include "game/combat/gates/NextStage.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/PanelComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/GameConfig.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/tutorial/TutorialService.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/gates/GatesUI.h"

namespace Quillmere {
namespace {

using enum GatesUnlockStage;

int LiveGatesCount(World& world) {
    return world.Count<GatesComponent>(Without<DestroyedComponent>);
}

// Replays the claims in order of row, nearest first, because each one moves the camp to its own
// row: with claimed gates at rows 12 and 24 the camp must end at 24.
void ReopenClaimedStages(World& world) {
    // UnlockNextStage reads the row of the nearest gates still standing, so it must not run when
    // there are none.
    if (LiveGatesCount(world) == 0)
        return;
    std::vector<Entity> claimed = world.Filter<GatesComponent, DestroyedComponent>().ToVector();
    std::ranges::sort(claimed, {}, [&](Entity gates) { return world.Get<PositionComponent>(gates).Position.x; });
    for (const Entity gates : claimed)
        UnlockNextStage(world, gates);
}

// Can be called again for the same gates: HandleDefeatedGates does so in each frame spent in
// RewardGiven, and the check keeps that to one panel and one save request.
void CreateGatesUi(World& world, Entity gates) {
    if (world.Has<GatesUIComponent>(gates))
        return;
    Handle<GatesUI>& panel = world.Add<GatesUIComponent>(gates).UI;
    panel = Service::UiManager().ShowWorld<GatesUI>(Panels::GatesUi, *world.Get<GameObjectComponent>(gates).GameObject,
                                                    PanelPlaceOf(world, gates));
    // The gates in question still count as live here, so a count below 2 tells the panel that no
    // others are left.
    panel->SetupWithData(world, gates, LiveGatesCount(world) < 2);
    Data::Battle().Empty.NeedSave = true;
}

void StartDecorDeathAnimations(World& world, Entity gates) {
    if (const auto* decor = world.TryGet<ClearOnStageCompleteComponent>(gates))
        for (const Handle<Animator>& animator : decor->DeathAnimators)
            if (animator)
                animator->SetTrigger("Death");
}

void ShowFall(World& world, Entity gates) {
    StartDecorDeathAnimations(world, gates);
    if (const Handle<Animator>& animator = world.Get<AnimatorComponent>(gates).Animator)
        animator->SetTrigger("DeathForButton");
}

// Closes field input and interface buttons together. Each lock needs its unlock, which comes when
// the fall delay has passed.
void LockInput(bool locked) {
    if (locked)
        Service::TutorialService().DisableFieldInput();
    else
        Service::TutorialService().EnableFieldInput();
    Data::Battle().UiButtons.UiButtonsDisabled = locked;
}

} // namespace

void GameStagesSystem::Init(World& world) {
    ReopenClaimedStages(world);
    // Every gates gets its chest, also gates that paid it before the save: those are past their popup, so nothing
    // offers it again before their claim.
    for (auto [gates, state] : world.Filter<GatesComponent>(Without<DestroyedComponent>)) {
        OfferOwnChest(world, gates);
        // RewardWillBeClaimed needs no button any more: Run carries it on to the claim as soon as
        // the reward screen is not shown.
        if (state.UnlockStage != Locked && state.UnlockStage != RewardWillBeClaimed)
            CreateGatesUi(world, gates);
        // After a load the gates' own animator hears only of their defeat, so gates whose fall had begun stand broken;
        // what stood with them goes again.
        if (state.UnlockStage >= UnlockAnimationStart)
            StartDecorDeathAnimations(world, gates);
    }
}

void GameStagesSystem::Run(World& world) {
    for (auto [gates, state] : world.Filter<GatesComponent, DefeatedComponent>(Without<DestroyedComponent>))
        HandleDefeatedGates(world, gates, state.UnlockStage);
}

// The stage is a reference into the component, and the order of the ifs follows the order of the
// stages, so a change made by one is seen by the next in the same frame.
void GameStagesSystem::HandleDefeatedGates(World& world, Entity gates, GatesUnlockStage& stage) {
    if (stage == Locked || stage == RewardGiven) {
        stage = RewardGiven;
        CreateGatesUi(world, gates);
    }
    if (stage == UnlockAnimationStart) {
        stage = UnlockAnimationInProgress;
        // The next step adds this frame's time at once. With a delay of 1 s and frames of 0.25 s
        // the popup stage comes in the fourth frame, counting this one.
        _gatesFallTimer = 0;
        LockInput(true);
        ShowFall(world, gates);
        Data::Battle().Empty.NeedSave = true;
    }
    // A battle loaded in this stage passes over the step above and waits the full delay from the
    // timer's initial 0.
    if (stage == UnlockAnimationInProgress) {
        _gatesFallTimer += Time::Delta();
        if (_gatesFallTimer >= Data::Configs().GameConfig->GatesFallDelay) {
            LockInput(false);
            stage = RewardPopup;
        }
    }
    if (stage == RewardWillBeClaimed && !Service::UiManager().IsShown(Panels::RewardScreen))
        stage = RewardClaimed;
    if (stage == RewardClaimed)
        Claim(world, gates);
}

void GameStagesSystem::Claim(World& world, Entity gates) const {
    Log::Info("gates reward claimed!!!");
    Service::AnalyticsService().SendLevelCompleted();
    PlayerPrefsInt& gateNumber = Data::Meta().GateNumber;
    // Adding 1.0 makes the sum floating point, so it cannot overflow an int before Saturate is
    // applied.
    gateNumber.Set(Saturate(gateNumber.Value() + 1.0));
    Data::Battle().Empty.BoxCount = 0;

    // Counted before the gates are marked, while they still count themselves: 1 means these are
    // the last.
    const bool isLast = LiveGatesCount(world) == 1;
    // The mark must come before UnlockNextStage, which looks for the nearest gates without it and
    // would otherwise find these again.
    world.Add<DestroyedComponent>(gates);
    if (!isLast) {
        Service::AnalyticsService().SendLevelStartedEvent();
        UnlockNextStage(world, gates);
        // Comes after the unlocking, so that the boxes look for room when the new ground has its
        // places.
        MovePortalBoxes(world);
        Data::Battle().Empty.NeedSave = true;
    }
    Service::GlobalEvent().Dispatch(GameStageCompleteEvent{});
    if (isLast)
        _winCallback();
}

} // namespace Quillmere
