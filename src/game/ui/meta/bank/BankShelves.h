#pragma once

#include "game/ui/framework/PanelController.h"

namespace Quillmere {

class BankCard;
class OfferBankCard;

// A header with cards below it.
class BankShelfBase : public ISubpanelController {
public:
    void SetHeader(std::string_view headerLocalisationKey) const { Localise("Header", headerLocalisationKey); }
    // What the bank scrolls to.
    GameObject& ShelfRoot() const { return *Element("Header"); }
};

// A shelf of goods of one kind.
class BankCardShelf final : public BankShelfBase {
public:
    // A blank card after the others.
    BankCard& CreateCard();
};

// The active offers, one below the other.
class OffersShelf final : public BankShelfBase {
public:
    OfferBankCard& CreateOfferCard(const std::string& id);
    // Ignores an offer that has no card here.
    void RemoveOfferCard(const std::string& id);
    // Fits the shelf around its cards.
    void UpdateCardLayout() const;

private:
    static constexpr float CardWidth = 1020;
    static constexpr float HeaderHeight = 71;

    OrderedMap<std::string, Handle<OfferBankCard>> _offerCards;
};

} // namespace Quillmere
