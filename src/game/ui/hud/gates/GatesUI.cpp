/*
 * Takes gates from the tap that previews their chest to the claim that ends their panel.
 * GatesUiSystem answers clicks on standing gates with a preview popup, while GatesUI hosts the
 * claim button over broken ones. Control passes through the UnlockStage of the GatesComponent: the
 * button moves it from RewardGiven to UnlockAnimationStart, the subpanel's update waits for
 * RewardPopup before it opens the claimable popup, and the closing event moves it on to
 * RewardWillBeClaimed.
 */
#include "game/ui/hud/gates/GatesUI.h"

#include "game/combat/gates/GatesService.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/InputComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/data/Data.h"
#include "game/level/BattleWorld.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/gates/GatesRewardPopups.h"

namespace Quillmere {
namespace {

Handle<GatesRewardPopup> ShowPopup(bool isFinal, Entity gates, bool canTakeReward) {
    const auto popup =
        Service::UiManager().Show<GatesRewardPopup>(isFinal ? Panels::FinalGatesPopup : Panels::FrontierPopup);
    popup->SetupWithData(gates, canTakeReward);
    return popup;
}

// False as well when the component is missing, so callers may dereference TryGet<GatesComponent>()
// once this has returned true.
bool IsAtStage(const PanelSubject& gates, GatesUnlockStage stage) {
    const auto* state = gates.TryGet<GatesComponent>();
    return state && state->UnlockStage == stage;
}

void ShowGatesPopup(World& world, Entity gates) {
    if (!Data::Battle().UiButtons.Allows("GatesUiSystem_Gates"))
        return;
    const int row = world.Get<PositionComponent>(gates).Position.x;
    // The comparison is strict, so the tapped gates and others in the same row don't count. With
    // gates at x 10 and 25, a tap on the first shows the frontier popup and a tap on the second
    // the final one.
    const bool hasGatesBehind = world.Filter<GatesComponent, PositionComponent>().Any(
        [row](const GatesComponent&, const PositionComponent& other) { return other.Position.x > row; });
    ShowPopup(!hasGatesBehind, gates, false);
}

} // namespace

void ClaimGatesRewardSubpanel::SetupWithData(Entity gatesEntity, bool isFinalGates) {
    _gates = {BattleWorld(), gatesEntity};
    Localise("ClaimRewardButtonText", isFinalGates ? "UI.Main.Button.EndLevel" : "UI.Main.Button.ClaimReward");
    _claimRewardButton = BindButton("ClaimRewardButton", "ClaimGatesRewardSubpanel_Claim",
                                    &ClaimGatesRewardSubpanel::OnClaimRewardButton);
    // A saved battle can come back with the gates on their way down.
    _claimRewardButton.SetActive(IsAtStage(_gates, GatesUnlockStage::RewardGiven));
    Service::Timer().AddUpdateListener({this, &ClaimGatesRewardSubpanel::OnUpdate});
}

void ClaimGatesRewardSubpanel::OnUpdate() {
    // While the handle holds a popup no second one is opened. If it is empty and the stage is
    // still RewardPopup, the popup comes back.
    if (!_popup && IsAtStage(_gates, GatesUnlockStage::RewardPopup))
        ShowRewardPopup(true);
    if (!_gates.Has<FieldRewardComponent>())
        RewardClaimed.Raise();
}

void ClaimGatesRewardSubpanel::OnClaimRewardButton() {
    if (!IsAtStage(_gates, GatesUnlockStage::RewardGiven))
        return;
    if (!Service::GatesService().CanOpenGates(_gates.Entity())) {
        ShowRewardPopup(false);
        return;
    }
    // The new stage makes a further click fail the check at the top.
    _gates.TryGet<GatesComponent>()->UnlockStage = GatesUnlockStage::UnlockAnimationStart;
    _gates.World().Add<GatesUnlockAnimationStarted>(_gates.Entity());
    _claimRewardButton.SetActive(false);
}

void ClaimGatesRewardSubpanel::ShowRewardPopup(bool canTakeReward) {
    // These gates are in the count until they are destroyed themselves, so 1 means that no others
    // are left. Of three gates with two destroyed, the last gets the final popup.
    const bool isFinal = _gates.World().Count<GatesComponent>(Without<DestroyedComponent>) <= 1;
    _popup = ShowPopup(isFinal, _gates.Entity(), canTakeReward);
}

void GatesUI::SetupWithData(World& world, Entity entity, bool isFinalGates) {
    _gates = {world, entity};
    _claimSubpanel =
        CreateSubpanel<ClaimGatesRewardSubpanel>(Subpanels::ClaimBuildingRewardSubpanel, Element("SubpanelParent"));
    _claimSubpanel->SetupWithData(entity, isFinalGates);
    Service::GlobalEvent().AddListener<GatesRewardPopupClosed>({this, &GatesUI::OnRewardPopupClosed});
}

void GatesUI::OnDeInit() {
    Log::Info("Gates: RemoveListener");
}

void GatesUI::OnRewardPopupClosed(const GatesRewardPopupClosed& event) {
    // Every gates panel hears this, but only gates that have fallen can have been claimed.
    if (!event.CanGiveReward || !IsAtStage(_gates, GatesUnlockStage::RewardPopup) ||
        !Service::GatesService().CanOpenGates(_gates.Entity()))
        return;
    // Leaving RewardPopup keeps the subpanel from opening the popup again, and a repeated closing
    // event from claiming twice.
    _gates.TryGet<GatesComponent>()->UnlockStage = GatesUnlockStage::RewardWillBeClaimed;
    Data::Battle().Empty.NeedSave = true;
    // This ends the very panel that is running, so it comes after the last use of its members.
    Service::UiManager().DeInitWorldPanel(this);
}

void GatesUiSystem::Run(World& world) {
    for (auto [entity, touch] : world.Filter<TileTouchComponent>()) {
        if (!touch.IsClick)
            continue;
        for (const Entity occupant : world.GetFirst<OccupiedMapComponent>().OccupantsOf(touch.TilePosition))
            if (world.Has<GatesComponent>(occupant) && !world.Has<DefeatedComponent>(occupant))
                ShowGatesPopup(world, occupant);
    }
}

} // namespace Quillmere
