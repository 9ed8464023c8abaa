/*
 * Fills an offer's view with its rewards, texts, price and countdown, and wires its buttons to the
 * purchase and to details of the main reward. Buttons are bound at init but read the offer only
 * when pressed, so Setup may follow later; it resolves the offer by id first, because everything
 * after depends on it. The bank's card wraps the same view and passes the bank as its source.
 * Permanent offers show no timer.
 */
#include "game/ui/meta/offers/OfferAppearance.h"

#include "engine/ui/RectTransform.h"
#include "game/config/OfferConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/data/Data.h"
#include "game/economy/offers/OffersService.h"
#include "game/economy/offers/PurchaseRewardLogic.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/services/Timer.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/offers/OfferInfoPopups.h"
#include "game/ui/meta/offers/OfferRewardViews.h"
#include "publisher/Sdk.h"

namespace Quillmere {

// The listener keeps a reference to the offer, so the offer data must outlive it; the label is
// held by copy. A missing label or a permanent offer registers nothing.
void ShowOfferCountdown(PanelController& owner, const LabelBind& label, const OfferItemData& offer) {
    if (!label || offer.AccessPermanent)
        return;
    auto refresh = [label, &offer, shownSeconds = std::optional<int>()]() mutable {
        const OffersService& offers = Service::OffersService();
        const int seconds = offers.GetOfferSecondsLeft(offer.Id);
        // The exchange stores the new count and returns the old one, so the text is rebuilt only
        // when the second changes: 60 to 59 writes, 59 to 59 does not. The count starts empty,
        // which makes the first call write.
        if (std::exchange(shownSeconds, seconds) != seconds)
            label.SetText(offers.GetOfferLocalizedTimeLeft(offer.Id));
    };
    // Run once by hand so that the label has its text before the first timer update, and before
    // the lambda is moved into the listener.
    refresh();
    Service::Timer().AddUpdateListener({&owner, std::move(refresh)});
}

void OfferAppearanceBase::OnInit() {
    // The info button is optional in the template, so it is bound only where it exists.
    if (Panel().HasObjectToBind("InfoButton"))
        BindButton("InfoButton", "InfoButton_Open", &OfferAppearanceBase::OnInfoClick);
    BindButton("TakeButton", "Offer_Take", [this] { PurchaseRewardLogic::RequestPurchase(_data->ProductId); });
}

void OfferAppearanceBase::Setup(std::string_view offerId, std::string_view source) {
    _source = source;
    _data = Data::Configs().OfferConfig->GetDataById(offerId);
    // An unknown id stops here with an exception, since the steps below dereference _data without
    // checking it.
    if (!_data)
        throw std::out_of_range(fmt::format("There is no offer {} to show", offerId));
    SetupRewards();
    SetupTexts();
}

void OfferAppearanceBase::SetupRewards() {
    AddSubpanel<MainRewardAppearance>("MainRewardsRoot")->Setup(*_data);
    const bool hasAdditional = !_data->GetAdditionalRewardsTypes().empty();
    // Without additional rewards the root is switched off and its subpanel is never created.
    Bind<GameObjectBind>("AdditionalRewardsRoot").SetActive(hasAdditional);
    if (hasAdditional)
        AddSubpanel<AdditionalRewardsAppearance>("AdditionalRewardsRoot")->Setup(*_data);
}

void OfferAppearanceBase::SetupTexts() {
    const OfferLocalizationData& keys = Data::Configs().OffersVisualConfig->GetOfferLocalization(_data->Id);
    Localise("HeaderText", keys.Header);
    Localise("DescriptionText", keys.Description);
    if (Panel().HasObjectToBind("AdditionalText"))
        Localise("AdditionalText", keys.Additional);
    Bind<LabelBind>("PriceText").SetText(Publisher::Sdk::Current().getPriceText(_data->ProductId));

    const LabelBind timer = BindOptional("TimerText");
    timer.SetActive(!_data->AccessPermanent);
    ShowOfferCountdown(*this, timer, *_data);
}

void OfferAppearanceBase::OnInfoClick() const {
    // The concrete type of the main reward picks the popup. A reward that is neither cards nor a
    // chest opens nothing.
    BaseReward* reward = _data->GetRewardByType(_data->GetMainRewardType());
    if (const auto* cards = dynamic_cast<CardOfferReward*>(reward))
        Service::UiManager().Show<CardInfoPopup>(Panels::CardInfoPopup)->Setup(*cards, _data->Id);
    else if (auto* chest = dynamic_cast<ChestOfferReward*>(reward))
        Service::UiManager().Show<ChestInfoPopup>(Panels::ChestInfoPopup)->Setup(*chest, _data->Id);
}

void BankOfferAppearance::OnInit() {
    OfferAppearanceBase::OnInit();
    _height = RectTransform::Of(Object()).Size().y;
}

void OfferBankCard::OnInit() {
    Bind<GameObjectBind>("CloseButton").SetActive(false);
}

void OfferBankCard::Setup(std::string_view offerId) {
    _offerAppearanceBase = AddSubpanel<BankOfferAppearance>("OfferContent");
    _offerAppearanceBase->Setup(offerId, OfferSourcesNames::Bank);
}

void OfferBackgroundAppearance::Setup(const OfferItemData& offer) const {
    // Every background type other than Purple gets the green one, so exactly one of the two is on.
    const bool isPurple =
        Data::Configs().OffersVisualConfig->GetVisual(offer.VisualId).BackgroundType == BackgroundType::Purple;
    Bind<GameObjectBind>("PurpleBackground").SetActive(isPurple);
    Bind<GameObjectBind>("GreenBackground").SetActive(!isPurple);
    // Both timer backgrounds follow the offer's permanence alone, whichever colour was chosen
    // above.
    for (const char* timer : {"PurpleTimerBackground", "GreenTimerBackground"})
        Bind<GameObjectBind>(timer).SetActive(!offer.AccessPermanent);
}

} // namespace Quillmere
