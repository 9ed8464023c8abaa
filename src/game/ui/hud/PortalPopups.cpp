/*
 * Offers the contents of a portal's reward box, either one reward for an ad or a choice of cells
 * that each have their own payment. Setup stores the box and its rewards, then lets the derived
 * popup fill in its elements. A successful payment marks the box as opened with the index of the
 * chosen reward and closes the popup; the reward itself is not handed out here. Closing an
 * unopened box by the button gives up its rewards and marks the box for destruction. The box lives
 * in the battle world and may be gone by then, so it is looked up again each time.
 */
#include "game/ui/hud/PortalPopups.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Placement.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/config/PortalConfig.h"
#include "game/economy/portal/PortalRewardWrappers.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/LumoraService.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/LargeNumber.h"
#include "game/services/Locale.h"
#include "game/ui/framework/BasePopup.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"
#include "game/ui/framework/Panels.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/PriceButtons.h"
#include "publisher/SourceType.h"

#include <algorithm>

namespace Quillmere {
namespace {

// How a type of reward is shown, and the ads that pay for it alone and in a choice.
struct RewardLook {
    // The key that LookOf compares with the reward's type.
    std::string_view Type;
    // The image and text are names of elements in the layout; a panel given to ShowReward needs
    // the images of all types.
    std::string_view Image;
    std::string_view Text;
    std::string_view Placement;
    std::string_view CellPlacement;
};

// Only the warrior has a separate placement for the choice; the others use the same one in both
// popups.
constexpr RewardLook RewardLooks[] = {
    {PortalRewardType::Warrior, "ImageWarrior", "TextWarrior", LumoraService::RewardedPortalChestWarrior,
     LumoraService::RewardedPortalChestWarriorExtended},
    {PortalRewardType::Soft, "ImageGold", "TextGold", LumoraService::RewardedPortalChestSoft,
     LumoraService::RewardedPortalChestSoft},
    {PortalRewardType::Hammer, "ImageHammers", "TextHammer", LumoraService::RewardedPortalChestHammers,
     LumoraService::RewardedPortalChestHammers},
    {PortalRewardType::Baffer, "ImageBaffer", "TextBaffer", LumoraService::RewardedPortalChestBuffer,
     LumoraService::RewardedPortalChestBuffer},
};

// All empty for any other type.
RewardLook LookOf(const PortalRewardData& reward) {
    const auto* look = std::ranges::find(RewardLooks, reward.Type, &RewardLook::Type);
    return look == std::end(RewardLooks) ? RewardLook{} : *look;
}

// Switches every image, not just the wanted one, so nothing remains from the layout's default. An
// unknown type hides them all and leaves the texts alone.
void ShowReward(const Panel& panel, const RewardLook& look, const BasePortalRewardWrapper& wrapper) {
    for (const RewardLook& other : RewardLooks)
        panel.Bind<GameObjectBind>(other.Image).SetActive(other.Type == look.Type);
    if (!look.Text.empty())
        panel.Bind<LabelBind>(look.Text).SetText(wrapper.AdPopupText());
    // Warriors differ from each other, so the picture comes from the wrapper.
    if (look.Type == PortalRewardType::Warrior)
        panel.Bind<ImageBind>("IconWarrior").SetSprite(wrapper.AdPopupSprite());
}

// The two texts differ only in the ad icon, which is left out while the button is disabled.
void OfferAd(AdsPriceButton& button, std::string_view placement, Delegate<bool> finished) {
    button.Setup(placement, Locale::GetLocalisedString("UI.PortalBox.Button", "<sprite=8>"),
                 Locale::GetLocalisedString("UI.PortalBox.Button", ""), std::move(finished));
}

} // namespace

// The world and the group are kept as pointers and must outlive the popup. The wrappers must stand
// in the order of the group's rewards, since both are read by the same index, and neither list may
// be empty. The fields are set first because SetupAppearance reads them.
void PortalBoxPopup::Setup(World& world, Entity box, const PortalRewardsGroup& group, Wrappers wrappers) {
    _world = &world;
    _boxEntity = box;
    _group = &group;
    _portalRewardWrappers = std::move(wrappers);
    SetupAppearance();
    StartShowAnimation();
}

// The index counts within the group's rewards. If the box no longer exists, nothing is recorded.
void PortalBoxPopup::Open(int rewardIndex) {
    if (auto* box = _world ? _world->TryGet<PortalRewardBoxComponent>(_boxEntity) : nullptr) {
        box->Opened = true;
        box->RewardIndex = rewardIndex;
    }
}

void PortalBoxPopup::CloseButtonOnTriggered() {
    const auto* box = _world ? _world->TryGet<PortalRewardBoxComponent>(_boxEntity) : nullptr;
    // A box that was paid for keeps its reward; only an unopened one is given up.
    if (box && !box->Opened) {
        // The rewards are lost before the box is marked, as each wrapper still receives its
        // entity.
        for (const auto& wrapper : _portalRewardWrappers)
            wrapper->LoseReward(*_world, _boxEntity, Publisher::SourceType::Ads, _group->GroupId);
        _world->Add<DestroyedComponent>(_boxEntity);
    }
    BasePopup::CloseButtonOnTriggered();
}

void PortalAdsRewardPopup::SetupAppearance() {
    const RewardLook look = LookOf(_group->Rewards.front());
    const BasePortalRewardWrapper& wrapper = *_portalRewardWrappers.front();
    OfferAd(*AddSubpanel<AdsPriceButton>("AdsButton"), look.Placement, {this, [this](bool rewarded) {
                                                                            // An ad that was not completed leaves the popup and
                                                                            // the box as they are, so the player can try again.
                                                                            if (!rewarded)
                                                                                return;
                                                                            Open(0);
                                                                            Close();
                                                                        }});
    Localise("Description", "UI.PortalBox.Text");
    // Without a header from the wrapper, the layout's own stays.
    if (const std::string_view header = wrapper.AdPopupHeader(); !header.empty())
        Localise("Header", header);
    Bind<GameObjectBind>("ImageAds").SetActive(false);
    ShowReward(Panel(), look, wrapper);
}

void PortalAdsDoubleRewardsPopup::SetupAppearance() {
    // A bank that opens while this popup listens counts as a click on the offer.
    Service::UiManager().EventPanelShown += {this, [this](IPanelController& panel) {
                                                 if (panel.Id() == Panels::BankScreen)
                                                     ReportOffer(EventNames::OfferBankClick);
                                             }};
    Localise("Header", "UI.PortalBox.SpecialWarriorTitle");
    Localise("Description", "UI.PortalBox.SpecialWarriorDescription");
    for (int i = 0; i < std::ssize(_portalRewardWrappers); ++i) {
        const PortalRewardData& reward = _group->Rewards[i];
        // Remembered for the offer's events. With several such rewards the last one counts.
        if (!reward.IsForAds)
            _noAdsRewardData = &reward;
        // Cells are numbered from 1, so reward 0 goes to RewardCell1. A reward whose cell is
        // missing from the layout is skipped.
        if (const auto cell = AddSubpanel<PortalRewardCell>(fmt::format("RewardCell{}", i + 1))) {
            // Every cell takes the placement of the first reward, whichever of them is paid for by
            // an ad.
            cell->SetupAppearance(reward, *_portalRewardWrappers[i], LookOf(_group->Rewards.front()).CellPlacement);
            cell->EventRewardApplied += {this, &PortalAdsDoubleRewardsPopup::OnRewardApplied};
        }
    }
    // Comes after the loop, which finds the priced reward; before it, the event would carry the
    // first reward's price.
    ReportOffer(EventNames::OfferPopupShow);
}

void PortalAdsDoubleRewardsPopup::OnRewardApplied(const PortalRewardData& reward) {
    const auto& rewards = _group->Rewards;
    // Turns the reward back into its index: the second in the group gives 1. The cells pass on
    // rewards of this same group, so the search finds one.
    Open(static_cast<int>(std::ranges::find(rewards, reward.Id, &PortalRewardData::Id) - rewards.begin()));
    // A reward paid for by an ad is no purchase and sends no buy event.
    if (!reward.IsForAds)
        Service::AnalyticsService().SendOfferBuyEvent(_group->GroupId, OfferSourcesNames::Popup,
                                                      reward.GetCurrencyName(), reward.GetPrice().value_or(""));
    Close();
}

void PortalAdsDoubleRewardsPopup::CloseButtonOnTriggered() {
    ReportOffer(EventNames::OfferPopupClose);
    PortalBoxPopup::CloseButtonOnTriggered();
}

void PortalAdsDoubleRewardsPopup::ReportOffer(std::string_view eventName) const {
    // When all rewards are for ads, the first one stands in, and a missing price is sent as an
    // empty text.
    const PortalRewardData& priced = _noAdsRewardData ? *_noAdsRewardData : _group->Rewards.front();
    Service::AnalyticsService().SendOfferEvent(eventName, _group->GroupId, OfferSourcesNames::Popup,
                                               priced.GetCurrencyName(), priced.GetPrice().value_or(""));
}

void PortalRewardCell::SetupAppearance(const PortalRewardData& data, const BasePortalRewardWrapper& wrapper,
                                       std::string_view adPlacement) {
    CreatePayButton(data, adPlacement);
    // Any of the three currencies selects the crystal look, also a price in hammers or soft
    // currency.
    const bool priced = data.CrystalsCount > 0 || data.HammersCount > 0 || data.SoftCount > 0;
    for (const auto* element : {"BgCrystal", "TextWarriorCrystals", "ShadowWarriorCrystals"})
        Bind<GameObjectBind>(element).SetActive(priced);
    for (const auto* element : {"BgDefault", "TextWarriorDefault", "ShadowWarriorDefault"})
        Bind<GameObjectBind>(element).SetActive(!priced);

    RewardLook look = LookOf(data);
    // The cell has two warrior labels, one for each background, so the table's name is replaced in
    // this local copy.
    if (look.Type == PortalRewardType::Warrior)
        look.Text = priced ? "TextWarriorCrystals" : "TextWarriorDefault";
    ShowReward(Panel(), look, wrapper);
}

void PortalRewardCell::CreatePayButton(const PortalRewardData& data, std::string_view adPlacement) {
    // All four are hidden first, so exactly one shows after the choice below.
    for (const auto* element : {"AdsButton", "CrystalsButton", "HammersButton", "SoftPriceButton"})
        Bind<GameObjectBind>(element).SetActive(false);

    // Holds the reward by reference, so it must live as long as the button. It does when it comes
    // from the popup's group. An unpaid result changes nothing, and the offer stays open.
    const Delegate<bool> finished{this, [this, &data](bool paid) {
                                      if (paid)
                                          EventRewardApplied.Raise(data);
                                  }};
    const auto offer = [&](CurrencyPriceButton& button, int price, std::string_view place, std::string_view icon) {
        const std::string text = fmt::format("{} {}", icon, LargeNumbersFormatter::Format(price, 3));
        button.Object().SetActive(true);
        button.Setup(price, place, text, text, finished);
    };
    // The first currency with a price wins: 10 crystals and 5 hammers would cost the crystals
    // alone. Without any price the reward is offered for an ad.
    if (data.CrystalsCount > 0) {
        offer(*AddSubpanel<CrystalsPriceButton>("CrystalsButton"), data.CrystalsCount, "DoublePortalReward",
              "<sprite=2>");
    } else if (data.HammersCount > 0) {
        offer(*AddSubpanel<HammersPriceButton>("HammersButton"), data.HammersCount, "DoublePortalReward", "<sprite=0>");
    } else if (data.SoftCount > 0) {
        offer(*AddSubpanel<SoftPriceButton>("SoftPriceButton"), data.SoftCount, "SpecialOffer", "<sprite=4>");
    } else {
        Bind<GameObjectBind>("AdsButton").SetActive(true);
        OfferAd(*AddSubpanel<AdsPriceButton>("AdsButton"), adPlacement, finished);
    }
}

} // namespace Quillmere
