#pragma once

#include "game/config/BankConfig.h"
#include "game/services/LargeNumber.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

class BankChestCardBase;
class FreeChestCard;

// The picture of a pack or a time skip.
const SpriteLink& BankIcon(std::string_view iconId);
// The gold that a time skip would bring at this moment.
LargeNumber IncomeOf(const BankTimeSkipper& skip);
// A price on a button that spends crystals: red while the player has too few.
std::string CrystalPriceText(int price);

// One look of a bank card: it fills in the texts and answers the tap.
class BaseBankCardAppearance : public ISubpanelController {
public:
    virtual void OnClick() = 0;
};

class BankCardCrystals final : public BaseBankCardAppearance {
public:
    void Setup(const BankCrystalsInappData& data);
    void OnClick() override;

private:
    const BankCrystalsInappData* _data = nullptr;
};

class BankHammersCard final : public BaseBankCardAppearance {
public:
    void Setup(const BankHammersData& data);
    void OnClick() override;

private:
    const BankHammersData* _data = nullptr;
};

class BankTimeSkipperCard final : public BaseBankCardAppearance {
public:
    void Setup(const BankTimeSkipper& data);
    void OnClick() override;

private:
    const BankTimeSkipper* _data = nullptr;
};

// A tile on a shelf. Its template has a look for each kind of goods, of which it is given one, once.
class BankCard final : public ISubpanelController {
public:
    BankCardCrystals& SetupCrystals();
    BankChestCardBase& SetupChest(BankChestType type);
    FreeChestCard& SetupFreeChestCard();
    BankHammersCard& SetupHammers();
    BankTimeSkipperCard& SetupTimeSkipper();

private:
    void OnInit() override;
    template <class Appearance>
    Appearance& ShowState(std::string_view state);

    Handle<BaseBankCardAppearance> _cardAppearance;
};

} // namespace Quillmere
