/*
 * Keeps the icon columns in step with the active offers. OnInit subscribes to the starts and ends
 * of offers, and Setup adds those already running. Both ways lead to AddButton, which puts the
 * icon into a column and its handle into a map by offer id, where RemoveButton finds it again. The
 * settings button is handled apart from this, once, by the player's level.
 */
#include "game/ui/meta/offers/OffersPanel.h"

#include "game/config/OfferConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEvents.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/offers/OfferAppearance.h"
#include "game/ui/meta/offers/OfferPopup.h"

namespace Quillmere {
namespace {

constexpr char SettingsButtonId[] = "SettingsButton_Open";

// A tutorial's step empties the list when it ends.
void KeepSettingsUnlocked() {
    Data::Battle().UiButtons.UiButtonsExcludedFromDisable.emplace_back(SettingsButtonId);
}

const OfferVisualItemData& VisualOf(const OfferItemData& offer) {
    return Data::Configs().OffersVisualConfig->GetVisual(offer.VisualId);
}

} // namespace

void OfferButton::Setup(const OfferItemData& offer) {
    const OfferVisualItemData& visual = VisualOf(offer);
    const ImageBind icon = Bind("Icon");
    icon.SetSprite(visual.MainUiSprite);
    icon.Object()->SetLocalScale(Vector3(visual.MainSpriteScaleMultiplier));
    // The handler keeps a reference to the offer, so the offer's data must outlive the button.
    BindButton("BankButton", "OfferButton", [&offer] {
        Service::AnalyticsService().SendOfferEvent(EventNames::OfferIconClick, offer.Id);
        OfferPopup::Show(offer.Id, OfferSourcesNames::Icon);
    });
    Bind<GameObjectBind>("TimerObj").SetActive(!offer.AccessPermanent);
    ShowOfferCountdown(*this, Bind("TimerText"), offer);
}

void OffersPanel::OnInit() {
    InitSettingsButton();
    Data::Meta().Offers.Activated += {this, &OffersPanel::AddButton};
    Data::Meta().Offers.Deactivated += {this, &OffersPanel::RemoveButton};
}

void OffersPanel::InitSettingsButton() {
    // The level is compared once, when the panel is made; reaching it later does not bring the
    // button up on this panel.
    const bool available = Data::Meta().CurrentLevel.Value() >= RemoteConfigWrapper::SettingsAccessLevel();
    Bind<GameObjectBind>("SettingsButtonRoot").SetActive(available);
    if (!available)
        return;
    // The listener adds the id again at each step's start, and the direct call below covers the
    // time before the next one.
    Service::GlobalEvent().AddListener<TutorialSequenceStepInitEvent>({this, [] { KeepSettingsUnlocked(); }});
    KeepSettingsUnlocked();
    BindButton("SettingsButton", SettingsButtonId, [] { Service::UiManager().Show(Panels::SettingsPopup); });
}

void OffersPanel::Setup() {
    for (const std::string& id : Data::Meta().Offers.ActiveOffers())
        AddButton(id);
}

void OffersPanel::AddButton(const std::string& offerId) {
    const OfferItemData* offer = Data::Configs().OfferConfig->GetDataById(offerId);
    if (!offer)
        return;
    const OfferVisualItemData& visual = VisualOf(*offer);
    if (!offer->IconShow || !visual.MainUiSprite)
        return;
    const std::string_view column = visual.ContainerType == ContainerType::Left ? "Root" : "RootRight";
    const auto button = CreateSubpanel<OfferButton>(Subpanels::OfferButton, Element(column));
    button->Setup(*offer);
    _buttons[offerId] = button;
}

void OffersPanel::RemoveButton(const std::string& offerId) {
    // An offer that AddButton turned away has no entry in the map, so an empty handle is passed
    // for it.
    DeInitSubpanel(_buttons.GetOr(offerId, {}));
    _buttons.Remove(offerId);
}

} // namespace Quillmere
