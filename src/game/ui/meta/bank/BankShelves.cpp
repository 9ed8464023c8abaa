/*
 * Puts cards on the bank's shelves and sizes the shelf of offers around its cards. OffersShelf
 * files its cards by offer id, and UpdateCardLayout measures what is in that map. Removing a card
 * updates the layout at once, while CreateOfferCard leaves that to its caller, as the new card is
 * still to be set up.
 */
#include "game/ui/meta/bank/BankShelves.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "game/config/OffersVisualConfig.h"
#include "game/data/Data.h"
#include "game/ui/meta/bank/BankCards.h"
#include "game/ui/meta/offers/OfferAppearance.h"

namespace Quillmere {

BankCard& BankCardShelf::CreateCard() {
    return *CreateSubpanel<BankCard>(Subpanels::BankCard, Element("CardRoot"));
}

OfferBankCard& OffersShelf::CreateOfferCard(const std::string& id) {
    const std::string& subpanel = Data::Configs().OffersVisualConfig->GetSubPanelNameByOfferId(id);
    OfferBankCard& card = *CreateSubpanel<OfferBankCard>(subpanel, Element("CardRoot"));
    _offerCards[id] = &card;
    return card;
}

void OffersShelf::RemoveOfferCard(const std::string& id) {
    DeInitSubpanel(_offerCards.GetOr(id, {}));
    _offerCards.Remove(id);
    UpdateCardLayout();
}

void OffersShelf::UpdateCardLayout() const {
    GameObject& cardRoot = *Element("CardRoot");
    const Column& cards = cardRoot.RequireComponent<Column>();
    float height = cards.Padding().Vertical();
    float gap = 0;
    // The gap is zero before the first card and the column's spacing before the others. With a
    // padding of 20, a spacing of 10 and cards of 300 and 200, the height is 20 + 300 + 10 + 200 =
    // 530.
    for (const auto& [id, card] : _offerCards)
        height += card->Height() + std::exchange(gap, cards.Spacing());
    RectTransform::Of(cardRoot).SetSize({CardWidth, height});
    Ui::ForceLayout();

    const Column& shelf = Object().RequireComponent<Column>();
    // The shelf stacks the header and the card column with one space between them. If its padding
    // is 20 and its spacing 10, a column of 530 makes 530 + 71 + 20 + 10 = 631.
    height += HeaderHeight + shelf.Padding().Vertical() + shelf.Spacing();
    RectTransform::Of(Object()).SetSize({CardWidth, height});
}

} // namespace Quillmere
