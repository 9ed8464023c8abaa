/*
 * Shows the reward behind a set of gates and reports how the popup ended. GatesRewardPopup holds
 * the shared course: a subclass calls BindFrame from its OnInit, SetupWithData builds the reward
 * and has the subclass draw it through ShowReward, and a claim opens the chest through OpenChest.
 * The frontier version adds the chest's contents and up to four perks, the final version a set of
 * fixed texts and the level number. The outcome goes out as GatesRewardPopupClosed, true on a
 * claim and false when the popup is taken down without one.
 */
#include "game/ui/hud/gates/GatesRewardPopups.h"

#include "game/components/RewardComponents.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/PerksConfig.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/level/BattleWorld.h"
#include "game/sdk/LumoraService.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/chests/ChestRewardAppearance.h"
#include "game/ui/meta/chests/RewardChestScreen.h"

namespace Quillmere {
namespace {

RewardData RewardOf(Entity gates) {
    const auto* chest = BattleWorld().TryGet<ChestRewardComponent>(gates);
    // Gates without a chest yield a default RewardData, which the callers go on to draw or open
    // like any other.
    return chest ? Service::ChestService().CreateRewardFromChest(chest->ChestId, gates) : RewardData();
}

const ChestVisualData& VisualOf(const RewardData& reward) {
    return Data::Configs().ChestVisualConfig->GetVisual(reward.ChestVisualId);
}

RewardChestScreen& ShowChestScreen() {
    return *Service::UiManager().Show<RewardChestScreen>(Panels::RewardScreen);
}

} // namespace

// Has to run before SetupWithData, which uses the claim button bound here. Both texts get the same
// condition; SetupWithData later leaves only one of them visible.
void GatesRewardPopup::BindFrame(std::string_view claimButtonId, std::string_view conditionKey) {
    _claimButton = BindButton("ClaimButton", claimButtonId, &GatesRewardPopup::OnClaimButton);
    Localise("TextGreen", conditionKey);
    Localise("TextRed", conditionKey);
}

void GatesRewardPopup::SetupWithData(Entity gatesEntity, bool canTakeReward) {
    _gatesEntity = gatesEntity;
    _canTakeReward = canTakeReward;

    const RewardData reward = RewardOf(gatesEntity);
    Bind<ImageBind>("ChestIcon").SetSprite(VisualOf(reward).UiSprite);
    Bind<GameObjectBind>("TextGreen").SetActive(canTakeReward);
    Bind<GameObjectBind>("TextRed").SetActive(!canTakeReward);
    // The subclass draws its part before the show animation starts, so the popup does not appear
    // half filled.
    ShowReward(reward, canTakeReward);

    _claimButton.SetActive(canTakeReward);
    CloseButton().SetActive(!canTakeReward);
    UpdateEmptyButtonState();
    StartShowAnimation();
}

void GatesRewardPopup::OnClaimButton() {
    // Marks the offer on the gates as taken before the chest is opened.
    if (auto* offer = BattleWorld().TryGet<FieldRewardComponent>(_gatesEntity))
        offer->Claimed = true;
    OpenChest(RewardOf(_gatesEntity));
    Close();
    // Told now rather than after the hide animation: the chest and the stage of its gates must reach the same save,
    // or a crash in between would offer the chest again.
    _claimed = true;
    Service::GlobalEvent().Dispatch(GatesRewardPopupClosed{true});
}

void GatesRewardPopup::OnDeInit() {
    // After a claim the event has already gone out, and a second one with false would contradict
    // it.
    if (!_claimed)
        Service::GlobalEvent().Dispatch(GatesRewardPopupClosed{false});
}

void FrontierPerkAppearance::Setup(std::string_view perkId) const {
    const PerkConfigItem* perk = Data::Configs().PerksConfig->GetPerkInfoById(perkId);
    // An unknown perk id hides its slot.
    Object().SetActive(perk != nullptr);
    if (!perk)
        return;
    Localise("DescriptionText", perk->Description);
    Localise("PerkValueText", perk->TextFormat, perk->Value);
    // Each picture belongs to one perk type; a perk of another type keeps its texts but shows
    // neither picture.
    Bind<GameObjectBind>("WarriorObject").SetActive(perk->Type == PerkType::WarriorDiscount);
    Bind<GameObjectBind>("IncomeObject").SetActive(perk->Type == PerkType::IncomeBoost);
}

void FrontrierPerksAppearance::OnInit() {
    // The order of the names decides which perk lands where, as Setup matches slots and perks by
    // index.
    for (const char* slot : {"Perk1", "Perk2", "Perk3", "Perk4"})
        _panels.push_back(AddSubpanel<FrontierPerkAppearance>(slot));
}

void FrontrierPerksAppearance::Setup(std::span<const std::string> perks) const {
    Object().SetActive(!perks.empty());
    // Goes through the slots rather than the perks, so that spare ones are switched off. Two perks
    // fill Perk1 and Perk2 and hide the other two; a fifth perk would not be shown.
    for (std::size_t i = 0; i < _panels.size(); ++i) {
        if (i < perks.size())
            _panels[i]->Setup(perks[i]);
        else
            _panels[i]->Object().SetActive(false);
    }
}

void FrontierGatesRewardPopup::OnInit() {
    BindFrame("FrontierGatesRewardPopup_Claim", "UI.Frontier.Condition");
    Localise("HeaderText", "UI.Frontier.Title");
    Localise("PerksTitle", "UI.Frontier.Reinforcments");
    Localise("GreenButtonText", "UI.Gate.RewardButton");
    // Both subpanels must exist before ShowReward, which uses them without a check.
    _contents = AddSubpanel<ChestRewardAppearance>("RewardRoot");
    _perks = AddSubpanel<FrontrierPerksAppearance>("PerksRoot");
}

void FrontierGatesRewardPopup::ShowReward(const RewardData& reward, bool canTakeReward) {
    Bind<GameObjectBind>("MarkObject").SetActive(canTakeReward);
    Localise("ChestName", VisualOf(reward).LocalisationKey);
    _contents->Setup(reward);
    _perks->Setup(reward.Perks);
}

void FrontierGatesRewardPopup::OpenChest(const RewardData& reward) const {
    ShowChestScreen().Setup(reward, false, LumoraService::InterstitialFrontierChest, true);
}

void FinalGatesRewardPopup::OnInit() {
    BindFrame("FinalGatesRewardPopup_Claim", "UI.Gate.Condition");
    Localise("HeaderText", "UI.GateTitle.New");
    Localise("RewardHeader", "UI.Gate.RewardTitle");
    Localise("RewardText2", "UI.Gate.RewardCards");
    Localise("RewardText3", "UI.Gate.RewardCoins");
    Localise("DescriptionText", "UI.Gate.RewardDescription");
    Localise("ButtonText", "UI.Gate.RewardButton");
}

void FinalGatesRewardPopup::ShowReward(const RewardData& reward, bool canTakeReward) {
    Bind<GameObjectBind>("CompleteMark").SetActive(canTakeReward);
    Localise("RewardText1", VisualOf(reward).LocalisationKey);
    // The level is shown one higher than it is stored: 4 reads as 5.
    Localise("CompletedLevel", "UI.GateSubTitle.New", std::int64_t{Data::Meta().CurrentLevel.Value()} + 1);
}

void FinalGatesRewardPopup::OpenChest(const RewardData& reward) const {
    ShowChestScreen().Setup(reward, true, "", false);
}

} // namespace Quillmere
