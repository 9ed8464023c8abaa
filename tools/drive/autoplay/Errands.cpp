#include "drive/autoplay/Errands.h"

#include "drive/UiQueries.h"
#include "engine/ui/graphics/Label.h"
#include "game/config/BankConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/wheel/FortuneWheelService.h"
#include "game/services/Locale.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankChest.h"
#include "game/ui/meta/cards/CardProgress.h"

namespace Drive::Errands {
namespace {

using namespace Quillmere;

// In the order in which they are preferred.
constexpr std::string_view Answers[] = {
    "ActivateBuildingPopup_Claim",
    "FrontierGatesRewardPopup_Claim",
    "FinalGatesRewardPopup_Claim",
    "BuildingInfoPopup_Automate",
    "InterstitialPopup_AdsButton",
    "RewardChest_Close",
    "RewardChest_SkipButton",
    "UpgradeCardScreen_Close",
    "BasePopup_CloseButton",
    "BasePopup_CloseButtonAlternative",
    "BasePopup_EmptyButton",
    "LibraryScreen_CloseButton",
    "BankScreen_Close",
    "FortuneWheel_Close",
};

// The cheapest.
const CardInfo* CardToUpgrade() {
    const CardInfo* best = nullptr;
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards())
        if (card.IsOwned() && CardProgress(card).IsUpgradable() &&
            (!best || CardProgress(card).CostHammers < CardProgress(*best).CostHammers))
            best = &card;
    return best;
}

const BankChestsData* ChestToOpen() {
    const Meta& meta = Data::Meta();
    for (const BankChestsData& chest : Data::Configs().BankConfig->Chests())
        if (chest.CrystalsCost > 0 ? meta.Crystals.HasEnoughCrystals(chest.CrystalsCost)
                                   : meta.ReadyChestInBank.Value() > 0)
            return &chest;
    return nullptr;
}

// The bank's cards share one button id, so they are told apart by their titles.
bool IsCardOf(const BankChestsData& chest, const GameObject& button) {
    const std::string title = Locale::GetLocalisedString(VisualOf(chest).LocalisationKey);
    return std::ranges::count(button.GetComponentInParent<Panel>()->Object().GetComponentsInChildren<Label>(), title,
                              &Label::Text) > 0;
}

// The one thing that it watches an ad for. False also when the ad did not pay.
bool WatchAdForPortalBox(Hand& hand) {
    const auto isOffered = [] { return ShownScreens().back().starts_with("PortalAds"); };
    if (!isOffered() || !hand.Press("AdsButton"))
        return false;
    constexpr double LongestAdSeconds = 6;
    for (const double end = hand.Clock() + LongestAdSeconds; isOffered() && hand.Clock() < end;)
        hand.Rest();
    return !isOffered();
}

} // namespace

bool AnswerScreen(Hand& hand) {
    return WatchAdForPortalBox(hand) ||
           std::ranges::any_of(Answers, [&](std::string_view id) { return hand.Press(id); });
}

bool UpgradeCards(Hand& hand) {
    if (!CardToUpgrade() || Data::Battle().UiButtons.LibraryButtonDisabled || !hand.Press("MainScreen_Library"))
        return false;
    while (const CardInfo* card = CardToUpgrade())
        if (!hand.PressSoon("LibraryCard_" + card->Id) || !hand.PressSoon("LibraryUpdateCardPopup_UpgradeButton") ||
            !hand.PressSoon("UpgradeCardScreen_Close") || !hand.PressSoon("BasePopup_CloseButton"))
            break;
    return true;
}

bool OpenBankChest(Hand& hand) {
    const BankChestsData* chest = ChestToOpen();
    if (!chest || !IsBankEnabled() || !hand.Press("MainScreen_Bank"))
        return false;
    if (hand.PressSoon("BankButton", [&](const GameObject& button) { return IsCardOf(*chest, button); }))
        hand.PressSoon(chest->CrystalsCost > 0 ? "ChestPopup_Claim" : "FreeChestPopup_Free");
    return true;
}

bool SpinWheel(Hand& hand) {
    if (Data::Meta().CurrentLevel.Value() < RemoteConfigWrapper::FortuneWheelUnlockLevel() ||
        !Service::FortuneWheel().IsFreeSpinAvailable() || !hand.Press("MainScreen_FortuneWheel"))
        return false;
    hand.PressSoon("FortuneWheel_FreeSpin");
    return true;
}

} // namespace Drive::Errands
