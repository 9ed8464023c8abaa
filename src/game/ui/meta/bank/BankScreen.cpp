/*
 * Opens the bank, builds its shelves from the active offers and the config, and scrolls to the one
 * asked for. Show calls Setup on each request, while the building is done in OnInit. Shelves are
 * filed by type in _shelfes, where ScrollTo and the offer handlers look them up. The shelves of
 * goods are built once, but that of the offers comes and goes with them.
 */
#include "game/ui/meta/bank/BankScreen.h"

#include "engine/ui/widgets/ScrollView.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/framework/UiUtils.h"
#include "game/ui/hud/ResourcesTopPanel.h"
#include "game/ui/meta/bank/BankAccess.h"
#include "game/ui/meta/bank/BankChestCards.h"
#include "game/ui/meta/bank/BankShelves.h"
#include "game/ui/meta/offers/OfferAppearance.h"

namespace Quillmere {
namespace {

constexpr float ScrollDelay = 0.2f;
constexpr float ScrollSeconds = 0.3f;

} // namespace

void BankScreen::Show(BankShelfType shelf, BankOpenReason openReason) {
    if (!IsBankEnabled())
        return;
    // BankScreenShownEvent is sent from OnInit, where the screen is built, so panels above a bank
    // that is already open need this second event to give way.
    if (Service::UiManager().IsShown(Panels::BankScreen))
        Service::GlobalEvent().Dispatch(BankScreenRequestedEvent{});
    Service::UiManager().Show<BankScreen>(Panels::BankScreen)->Setup(shelf, openReason);
}

void BankScreen::OnInit() {
    Service::GlobalEvent().Dispatch(BankScreenShownEvent{});
    BindButton("CloseButton", "BankScreen_Close", [] { Service::UiManager().Hide(Panels::BankScreen); });
    Localise("Title", "UI.BankTitle");
    Bind<LabelBind>("TitleDescription").SetText("");
    AddSubpanel<ResourcesTopPanel>("TopPanel", AnalyticsUiConstants::Bank);
    BuildShelves();
    Service::AnalyticsService().SendScreenEvent(AnalyticsUiConstants::Bank);
    // Subscribed after BuildShelves has added the offers that are active now, so the handlers only
    // deal with later changes.
    Data::Meta().Offers.Activated += {this, &BankScreen::AddOfferCard};
    Data::Meta().Offers.Deactivated += {this, &BankScreen::OnOfferDeactivated};
}

void BankScreen::Setup(BankShelfType shelfType, BankOpenReason openReason) {
    // Ends the wait or scroll of an earlier request, or two tweens could move the same view.
    _scroll.Kill();
    _scroll = Tween::Start(this).Wait(ScrollDelay).Call([this, shelfType] { ScrollTo(shelfType); }).Unscaled();
    Service::AnalyticsService().SendBankOpenEvent(openReason);
}

void BankScreen::ScrollTo(BankShelfType shelfType) {
    // No shelf is found when the offers are asked for and none is active; the view then stays
    // where it is.
    const Handle<BankShelfBase> shelf = _shelfes.GetOr(shelfType, {});
    if (!shelf)
        return;
    const Handle<ScrollView> view = Element("ScrollRectRoot")->RequireComponent<ScrollView>();
    // Takes the place of the wait in _scroll, so that Setup can stop whichever of the two is
    // running.
    _scroll = Tween::Start(this).Value(view->VerticalNormalizedPosition(),
                                       UiUtils::GetTargetTop(*view, shelf->ShelfRoot()), ScrollSeconds,
                                       [view](float position) { view->SetVerticalNormalizedPosition(position); });
}

// A type can have one shelf only: a second would replace the first in the map, and ScrollTo could
// no longer find that one.
template <class Shelf>
Shelf& BankScreen::AddShelf(BankShelfType type, std::string_view subpanelId, std::string_view headerKey) {
    const Handle<Shelf> shelf = CreateSubpanel<Shelf>(subpanelId, Element("ContentRoot"));
    shelf->SetHeader(headerKey);
    _shelfes[type] = shelf;
    return *shelf;
}

BankCardShelf& BankScreen::AddCardShelf(BankShelfType type, std::string_view headerKey) {
    return AddShelf<BankCardShelf>(type, Subpanels::BankShelf, headerKey);
}

void BankScreen::BuildShelves() {
    const std::vector<std::string>& offers = Data::Meta().Offers.ActiveOffers();
    // Walks the list from its end, so A, B, C are added as C, B, A. Without offers their shelf is
    // not made at all.
    for (auto newest = offers.rbegin(); newest != offers.rend(); ++newest)
        AddOfferCard(*newest);

    const BankConfig& config = *Data::Configs().BankConfig;
    BankCardShelf& chests = AddCardShelf(BankShelfType::Chests, "UI.BankTitle.Chests");
    for (const BankChestsData& chest : config.Chests()) {
        // CreateBankCard would give a free chest the premium look, so it has to be told apart
        // here.
        if (chest.ChestType == BankChestType::Free)
            chests.CreateFreeBankCard().Setup(chest);
        else
            chests.CreateBankCard(chest.ChestType).Setup(chest);
    }
    BankCardShelf& skips = AddCardShelf(BankShelfType::TimeSkipper, "UI.Shop.TimerSkipper");
    for (const BankTimeSkipper& skip : config.TimeSkippers())
        skips.CreateBankTimeSkipperCard().Setup(skip);
    BankCardShelf& hammers = AddCardShelf(BankShelfType::Hammers, "UI.BankTitle.Hammers");
    for (const BankHammersData& pack : config.Hammers())
        hammers.CreateBankCard().Setup(pack);
    BankCardShelf& crystals = AddCardShelf(BankShelfType::Crystals, "UI.BankTitle.Gems");
    for (const BankCrystalsInappData& pack : config.Crystals())
        crystals.CreateCrystalsCard().Setup(pack);
}

OffersShelf* BankScreen::FindOffersShelf() const {
    // The cast holds because only AddOfferCard files a shelf under Offers, and what it makes is an
    // OffersShelf.
    return static_cast<OffersShelf*>(_shelfes.GetOr(BankShelfType::Offers, {}).Get());
}

void BankScreen::AddOfferCard(const std::string& offerId) {
    OffersShelf* shelf = FindOffersShelf();
    if (!shelf)
        shelf = &AddShelf<OffersShelf>(BankShelfType::Offers, Subpanels::OfferShelf, "UI.Bank.Subtitle.Offers");
    shelf->CreateOfferCard(offerId).Setup(offerId);
    // Comes after the card's Setup, as the shelf's size is summed from the heights of its cards.
    shelf->UpdateCardLayout();
}

void BankScreen::OnOfferDeactivated(const std::string& offerId) {
    OffersShelf* shelf = FindOffersShelf();
    if (!shelf)
        return;
    // Counts on the ended offer having left the count by now: if one other is still active only
    // this card goes, and if none is, the whole shelf does.
    if (Data::Meta().Offers.ActivatedOffersCount() != 0) {
        shelf->RemoveOfferCard(offerId);
        return;
    }
    shelf->DeInit();
    // The entry goes with the shelf, so that the next offer makes a new one.
    _shelfes.Remove(BankShelfType::Offers);
}

} // namespace Quillmere
