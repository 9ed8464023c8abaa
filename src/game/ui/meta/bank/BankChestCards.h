#pragma once

#include "game/ui/meta/bank/BankCards.h"
#include "game/ui/meta/bank/BankChest.h"

#include <optional>

namespace Quillmere {

// The card of a chest that is not free.
class BankChestCardBase : public BaseBankCardAppearance {
public:
    virtual void Setup(const BankChestsData& data);

private:
    virtual std::string DescriptionText(const BankChestsData& data) const = 0;
};

// A chest for crystals. It is rolled anew whenever any chest has been opened.
class PremiumChestCard final : public BankChestCardBase {
public:
    void Setup(const BankChestsData& data) override;
    void OnClick() override;

private:
    std::string DescriptionText(const BankChestsData& data) const override;

    BankChest _chest;
};

// A chest that only shows its name.
class LockedChestCard final : public BankChestCardBase {
public:
    void OnClick() override {}

private:
    std::string DescriptionText(const BankChestsData& data) const override;
};

// One of the two faces of the free chest's card, with a roll of its own and the countdown to the next chest.
class BaseFreeChestCardState : public ISubpanelController {
public:
    void Setup(const BankChestsData& data);
    virtual void OnClick();

protected:
    virtual void OnUpdate();

private:
    BankChest _chest;
    LabelBind _textNext;
    std::optional<FreeChestCountdown> _countdown;
};

// A free chest is waiting.
class ChestCardFreeState final : public BaseFreeChestCardState {
    void OnInit() override;
};

// None is waiting, but one can be had for an ad until the next comes.
class ChestCardRewardedState final : public BaseFreeChestCardState {
public:
    void OnClick() override;

private:
    void OnUpdate() override;

    std::optional<bool> _rewardShown;
};

// The chest that fills up by itself. It chooses its face anew when a chest is opened or the bank is asked for.
class FreeChestCard final : public BaseBankCardAppearance {
public:
    void Setup(const BankChestsData& data);
    void OnClick() override { _currentState->OnClick(); }

private:
    void UpdateState();

    const BankChestsData* _chestConfigData = nullptr;
    Handle<BaseFreeChestCardState> _currentState;
};

} // namespace Quillmere
