#pragma once

#include "game/ui/framework/BasePopup.h"
#include "game/ui/meta/bank/BankChest.h"
#include "publisher/SourceType.h"

#include <optional>

namespace Quillmere {

class AdsPriceButton;

// Lists what a chest of the bank holds, before the player claims it.
class BankChestPopupBase : public BasePopup {
public:
    void Setup(const BankChest& chest);

protected:
    void OnInit() override;
    const BankChestsData& Config() const { return *_chest.Config; }
    // Hands the chest to the battle, which grants it in its next run, and shows it being opened.
    void ApplyChestReward(Publisher::SourceType analyticsSourceType);

private:
    virtual std::string_view HeaderLocale() const = 0;
    virtual void SetupButtons() = 0;

    BankChest _chest;
};

// Gives a waiting chest for nothing, or else one for an ad.
class BankFreeChestPopup final : public BankChestPopupBase {
    void OnInit() override;
    std::string_view HeaderLocale() const override { return "UI.Bank.FreeChestConfirm.Title"; }
    void SetupButtons() override;
    void OnUpdate();
    void OnFreeClick();
    void OnAdsFinished(bool rewarded);

    LabelBind _nextInText;
    std::string _nextInColor;
    std::optional<FreeChestCountdown> _countdown;
    Handle<AdsPriceButton> _adsPriceButton;
};

// Sells a chest for crystals.
class BankPremiumChestPopup final : public BankChestPopupBase {
    void OnInit() override;
    std::string_view HeaderLocale() const override { return "UI.Bank.GemsChestConfirm.Title"; }
    void SetupButtons() override;
    void OnClaimClick();
};

} // namespace Quillmere
