#pragma once

namespace Quillmere {

// Why the bank was opened, as reported to the analytics.
enum class BankOpenReason {
    HammersPlus,
    CrystalsPlus,
    BottomMenuButton,
    NotEnoughCards,
    NotEnoughHammers,
    NotEnoughCardsAndHammers,
    NotEnoughCrystals,
    LibraryFindCard,
    OfferButton,
};

} // namespace Quillmere
