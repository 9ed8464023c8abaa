#pragma once

#include "engine/animation/Tween.h"
#include "game/data/BankOpenReason.h"
#include "game/ui/framework/FullScreenPanelController.h"

namespace Quillmere {

class BankCardShelf;
class BankShelfBase;
class OffersShelf;

enum class BankShelfType { Crystals = 0, Hammers = 1, Chests = 2, Offers = 3, TimeSkipper = 4 };

// The shop: a list of shelves with the offers, the chests, the time skips, and the packs of hammers and crystals.
class BankScreen final : public FullScreenPanelController {
public:
    // The one way in: opens the bank, unless it is still locked, and scrolls to a shelf. Whatever gives way to the bank
    // does so also when it was open already.
    static void Show(BankShelfType shelf, BankOpenReason openReason);

private:
    void OnInit() override;
    void Setup(BankShelfType shelfType, BankOpenReason openReason);
    void ScrollTo(BankShelfType shelfType);

    void BuildShelves();
    template <class Shelf>
    Shelf& AddShelf(BankShelfType type, std::string_view subpanelId, std::string_view headerKey);
    BankCardShelf& AddCardShelf(BankShelfType type, std::string_view headerKey);
    // Null while there is none.
    OffersShelf* FindOffersShelf() const;
    void AddOfferCard(const std::string& offerId);
    void OnOfferDeactivated(const std::string& offerId);

    OrderedMap<BankShelfType, Handle<BankShelfBase>> _shelfes;
    // The wait before a scroll, and then the scroll.
    Tween _scroll;
};

} // namespace Quillmere
