#pragma once

#include "game/services/Prelude.h"
#include "game/ui/framework/Binds.h"
#include "game/ui/framework/PanelController.h"

namespace Quillmere {

// A button that offers something for a price, and tells its owner when the price has been paid:
//
//     AddSubpanel<CrystalsPriceButton>("BuyButton")->Setup(20, "Shop", text, text, {this, &Popup::OnPaid});
//
// Its template is "Prefabs/Panels/Parts/AdsButton".
class PriceButton : public ISubpanelController {
public:
    void SetEnabledText(std::string_view text) const { _enabledText.SetText(text); }
    void SetDisabledText(std::string_view text) const { _disabledText.SetText(text); }

protected:
    explicit PriceButton(std::string_view buttonId) : _buttonId(buttonId) {}

    void Offer(std::string_view textEnabled, std::string_view textDisabled, Delegate<bool> finishedCallback);
    void ShowPayable(bool payable) const;

    LabelBind _enabledText;
    Delegate<bool> _finishedCallback;

private:
    void OnInit() final;
    virtual void UpdateLook() = 0;
    virtual void OnClick() = 0;

    std::string_view _buttonId;
    ActionBind _button;
    GameObjectBind _disabledObject;
    LabelBind _disabledText;
};

// The price is a rewarded ad. The callback learns whether it was watched to its end.
class AdsPriceButton final : public PriceButton {
public:
    AdsPriceButton() : PriceButton("AdsButton") {}

    void Setup(std::string_view placement, std::string_view textEnabled, std::string_view textDisabled,
               Delegate<bool> adsFinishedCallback);

private:
    void UpdateLook() override;
    void OnClick() override;
    void OnAdsFinished(bool rewarded);

    std::string _placement;
    bool _enabled = false;
    bool _adIsRunning = false;
};

// The price is an amount of a currency.
class CurrencyPriceButton : public PriceButton {
public:
    void Setup(int price, std::string_view analyticsPlace, std::string_view textEnabled, std::string_view textDisabled,
               Delegate<bool> purchaseFinishedCallback);

protected:
    using PriceButton::PriceButton;

    int _price = 0;
    std::string _analyticsPlace;

private:
    void UpdateLook() override { ShowPayable(IsPayable()); }
    void OnClick() final;
    virtual bool IsPayable() const = 0;
    virtual bool TryPay() = 0;
};

// Always takes a click: with too few crystals it shows its price in red, and leads to the bank.
class CrystalsPriceButton final : public CurrencyPriceButton {
public:
    CrystalsPriceButton() : CurrencyPriceButton("CrystalsPriceButton") {}

private:
    void UpdateLook() override;
    bool IsPayable() const override;
    bool TryPay() override;
};

class HammersPriceButton final : public CurrencyPriceButton {
public:
    HammersPriceButton() : CurrencyPriceButton("HammersPriceButton") {}

private:
    bool IsPayable() const override;
    bool TryPay() override;
};

// The price is gold of the running battle.
class SoftPriceButton final : public CurrencyPriceButton {
public:
    SoftPriceButton() : CurrencyPriceButton("SoftPriceButton") {}

private:
    bool IsPayable() const override;
    bool TryPay() override;
};

} // namespace Quillmere
