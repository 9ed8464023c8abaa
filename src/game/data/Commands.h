#pragma once

#include "game/services/GlobalEvents.h"
#include "game/services/LargeNumber.h"
#include "publisher/SourceType.h"

#include <string>
#include <string_view>

namespace Quillmere {

struct CardInfo;

// One change of the player's wealth, made and reported in one go: `AddGoldCommand(amount, reason).Execute()`. No
// command tests the balance; that is the caller's part.
class ICommand {
public:
    virtual ~ICommand() = default;

    void Execute() {
        Apply();
        _result = true;
    }
    // Whether it has been carried out.
    bool Result() const { return _result; }

private:
    virtual void Apply() = 0;

    bool _result = false;
};

// Income of gold. Without a reason it counts as picked up from a cell.
class AddGoldCommand : public ICommand {
public:
    explicit AddGoldCommand(LargeNumber incomeAmount, std::string_view reason = {})
        : _incomeAmount(incomeAmount), _reason(reason) {}

private:
    void Apply() override;

    LargeNumber _incomeAmount;
    std::string _reason;
};

// Gains or spends hammers.
class SoftChangeCommand : public ICommand {
public:
    SoftChangeCommand(LargeNumber amount, std::string_view place, CurrencyActionType actionType)
        : _amount(amount), _place(place), _actionType(actionType) {}

private:
    void Apply() override;

    LargeNumber _amount;
    std::string _place;
    CurrencyActionType _actionType;
};

// Gains or spends crystals.
class HardChangeCommand : public ICommand {
public:
    HardChangeCommand(int amount, std::string_view place, CurrencyActionType actionType)
        : _amount(amount), _place(place), _actionType(actionType) {}

private:
    void Apply() override;

    int _amount;
    std::string _place;
    CurrencyActionType _actionType;
};

// Gives copies of a card, unlocking it if need be.
class AddCardCommand : public ICommand {
public:
    AddCardCommand(std::string_view cardId, int count, std::string_view itemPlace, Publisher::SourceType sourceType)
        : _cardId(cardId), _count(count), _itemPlace(itemPlace), _itemSourceType(sourceType) {}

private:
    void Apply() override;

    std::string _cardId;
    int _count;
    std::string _itemPlace;
    Publisher::SourceType _itemSourceType;
};

// Trades copies of a card for its next level. The caller has charged the hammers.
class IncreaseCardLevelCommand : public ICommand {
public:
    IncreaseCardLevelCommand(const CardInfo& cardInfo, int cardsToNextLevel)
        : _config(cardInfo), _cardsToNextLevel(cardsToNextLevel) {}

private:
    void Apply() override;

    const CardInfo& _config;
    int _cardsToNextLevel;
};

// Starts a time skip of `time` minutes.
class ActivateTimeSkipperCommand : public ICommand {
public:
    ActivateTimeSkipperCommand(int time, std::string_view source, Publisher::SourceType sourceType)
        : _time(time), _source(source), _sourceType(sourceType) {}

private:
    void Apply() override;

    int _time;
    std::string _source;
    Publisher::SourceType _sourceType;
};

} // namespace Quillmere
