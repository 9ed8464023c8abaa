#pragma once

#include "game/ui/meta/bank/BankCards.h"

namespace Quillmere {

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
    // Each adds a card after the others, and gives its look, which is still to be set up.
    BankCardCrystals& CreateCrystalsCard() { return CreateCard().SetupCrystals(); }
    BankChestCardBase& CreateBankCard(BankChestType type) { return CreateCard().SetupChest(type); }
    FreeChestCard& CreateFreeBankCard() { return CreateCard().SetupFreeChestCard(); }
    BankHammersCard& CreateBankCard() { return CreateCard().SetupHammers(); }
    BankTimeSkipperCard& CreateBankTimeSkipperCard() { return CreateCard().SetupTimeSkipper(); }

private:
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
