#pragma once

#include "game/ui/meta/offers/OfferPopup.h"

namespace Quillmere {

class ChestOfferReward;
class LibraryShelfCard;
struct CardOfferReward;

// Lists what the chest of an offer holds: the very contents that taking the offer will give.
class ChestInfoPopup final : public OfferBoundPopup {
public:
    void Setup(ChestOfferReward& reward, std::string_view offerId);
};

// Tells what the card of an offer does, and how far the player has come with it.
class CardInfoPopup final : public OfferBoundPopup {
public:
    void Setup(const CardOfferReward& reward, std::string_view offerId);

private:
    void OnInit() override;

    Handle<LibraryShelfCard> _card;
};

} // namespace Quillmere
