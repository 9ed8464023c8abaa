#pragma once

#include "game/data/BankOpenReason.h"
#include "game/services/LargeNumber.h"
#include "game/ui/framework/BasePopup.h"

namespace Quillmere {

struct CardInfo;
struct CardProgress;

// One thing that is missing, with its amount.
class NotEnoughResourcesPopupPlateItem final : public ISubpanelController {
public:
    void Setup(std::string_view iconId, std::string_view amount, std::string_view descriptionKey) const;
};

// The missing hammers and copies side by side, with a plus between them.
class NotEnoughResourcesPopupRewardsPlate final : public ISubpanelController {
public:
    void Setup(LargeNumber missingHammers, int missingCards);
};

// Sells, for crystals, exactly the copies and hammers that a card's next level still lacks. It does not raise the card.
class NotEnoughResourcesPopup final : public BasePopup {
public:
    void Setup(std::string_view cardId, int cardsNeed, LargeNumber hammersNeed);

    bool NotEnoughHammers() const { return MissingHammers() > LargeNumber(); }
    bool NotEnoughCards() const { return MissingCards() > 0; }
    // At least 1.
    int GetCrystalsNeed() const;
    float GetCardCrystalPrice() const;
    BankOpenReason GetBankOpenReason() const;

private:
    void OnInit() override;
    void OnDeInit() override;
    void OnBuy();
    LargeNumber MissingHammers() const;
    int MissingCards() const;

    const CardInfo* _card = nullptr;
    int _cardsNeed = 0;
    LargeNumber _hammersNeed;
};

// For popups that raise cards: their element "Animator" is a notice that plays whenever it is switched on.
void PrepareShortageNotice(const Panel& popup);
// Offers what is missing for crystals, or plays the notice while the bank is still locked.
void ReportShortage(const Panel& popup, const CardProgress& progress);

} // namespace Quillmere
