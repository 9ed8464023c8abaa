#pragma once

#include "game/config/BankConfig.h"
#include "game/data/BankOpenReason.h"
#include "game/ui/framework/BasePopup.h"

namespace Quillmere {

// Sells a pack of hammers for crystals.
class BuyHammersPopup final : public BasePopup {
public:
    void Setup(const BankHammersData& data);

private:
    void OnInit() override;
    void OnBuyClick();

    const BankHammersData* _data = nullptr;
};

// Sells a time skip for crystals.
class BuyTimeSkipperPopup final : public BasePopup {
public:
    void Setup(const BankTimeSkipper& data);

private:
    void OnInit() override;
    void OnBuyClick();

    const BankTimeSkipper* _data = nullptr;
};

// Comes up when a price in crystals cannot be paid, and leads to their shelf in the bank.
class NotEnoughCrystalsPopup final : public BasePopup {
public:
    void SetBankOpenReason(BankOpenReason reason) { _bankOpenReason = reason; }

private:
    void OnInit() override;
    void OnBankClick();

    BankOpenReason _bankOpenReason = BankOpenReason::NotEnoughCrystals;
};

} // namespace Quillmere
