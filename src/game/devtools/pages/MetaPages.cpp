/*
 * Builds the menu's pages for offers and cards, whose controls act on the player's data in
 * Data::Meta(), while the ids on offer come from the configs. A page reads its ids once while it
 * is built and hands them to its widgets; a widget calls back later with the chosen id, and an
 * input with the typed text as well. Text that is no number, or a number out of range, changes
 * nothing.
 */
#include "engine/core/Text.h"
#include "game/config/CardsConfig.h"
#include "game/config/OfferConfig.h"
#include "game/devtools/pages/PageTools.h"
#include "game/devtools/pages/Pages.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/meta/offers/OfferPopup.h"

namespace Quillmere {
namespace {

template <class Record>
DDMControl::Options IdsOf(const std::vector<Record>& records) {
    DDMControl::Options ids;
    for (const Record& record : records)
        ids.push_back(record.Id);
    return ids;
}

void ShowOfferPopup(const std::string& id) {
    if (const auto popup = Service::UiManager().Show<OfferPopup>(Panels::OfferPopup))
        popup->Setup(id, "popup");
}

void AddCards(const std::string& text, const std::string& id) {
    CardsMeta& cards = Data::Meta().Cards;
    // A negative count takes cards away: with 5 in stock, "-5" leaves 0 and "-6" is ignored.
    if (const auto count = ParseNumber<int>(text); count && CanAdd(cards.GetCardsCount(id), *count))
        cards.AddCards(id, *count);
}

void SetCardLevel(const std::string& text, const std::string& id) {
    // The highest level belongs to the chosen card, so it is looked up at each call.
    const int maxLevel = Data::Configs().CardsConfig->GetCardInfoById(id)->MaxLevel();
    if (const auto level = ParseNumber<int>(text); level && *level >= 1 && *level <= maxLevel)
        Data::Meta().Cards.SetCardLevel(id, *level);
}

} // namespace

void OffersSubmenu::GenerateContent(const DDMContext& context) {
    const DDMControl::Options ids = IdsOf(Data::Configs().OfferConfig->AllOffers());
    DDMDropdownButton::Create(context, "Activate Offer", ids,
                              [](const std::string& id) { Data::Meta().Offers.ActivateOffer(id); });
    DDMDropdownButton::Create(context, "Deactivate Offers", ids,
                              [](const std::string& id) { Data::Meta().Offers.DeactivateOffer(id); });
    DDMDropdownButton::Create(context, "Show popup", ids, ShowOfferPopup);
}

void CardsSubmenu::GenerateContent(const DDMContext& context) {
    const DDMControl::Options ids = IdsOf(Data::Configs().CardsConfig->AllCards());
    // The ids are copied into the closure, because the local list is gone by the time the button
    // is pressed.
    DDMButton::Create(context, "Unlock card", [ids] {
        for (const std::string& id : ids)
            Data::Meta().Cards.UnlockCard(id);
    });
    DDMDropdownButton::Create(context, "Open card", ids,
                              [](const std::string& id) { Data::Meta().Cards.UnlockCard(id); });
    DDMDropdownInput::Create(context, "Add cards", ids, AddCards);
    DDMDropdownInput::Create(context, "Set cards level", ids, SetCardLevel);
}

} // namespace Quillmere
