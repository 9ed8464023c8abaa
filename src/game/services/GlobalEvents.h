#pragma once

#include "engine/ecs/Entity.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/LargeNumber.h"

#include <string>

// Everything that travels through the GlobalEventDispatcher.
namespace Quillmere {

struct RewardData;

// The application

struct ApplicationPauseChangedEvent {
    bool Paused = false;
};

// Ends the battle without a win.
struct DebugMenuRestartEvent {};

// The economy

struct GoldIncomeEvent {
    LargeNumber IncomeAmount;
    std::string Reason;
};

enum class CurrencyActionType { Increase = 0, Decrease = 1 };

template <class Number>
struct CurrencyChangedEvent {
    // The balance before the change.
    Number Total{};
    Number Amount{};
    std::string Place;
    CurrencyActionType ActionType = CurrencyActionType::Increase;
};

// Crystals.
using HardChangedEvent = CurrencyChangedEvent<int>;
// Hammers.
using SoftChangedEvent = CurrencyChangedEvent<LargeNumber>;

// A card, a unit or a building has risen a level, or a building has been automated.
struct ItemUpgradeEvent {
    std::string UpgradeMethod;
    std::string Currency;
    std::string Id;
    int PrevLevel = 0;
    int NewLevel = 0;
    double Price = 0;
    std::string ItemType;
    std::string ItemId;
    std::string Rarity;
    std::string ActionCoord;
    int UpdateTime = 0;
};

struct ChestOpenedEvent {
    const RewardData& Reward;
    Engine::Entity Entity;
};

struct CardUpdatedEvent {
    std::string Id;
};

// The field

struct UnitMovedEvent {
    Entity MovedUnitEntity;
    Vector2Int PrevPosition{0};
    // "move" or "merge".
    std::string Purpose;
};

struct WarriorStartHitEvent {
    Entity WarriorEntity;
};

struct WarriorHitEvent {
    Entity WarriorEntity;
    int AttackVariant = 0;
};

// The reward of a gates has been claimed.
struct GameStageCompleteEvent {};

// The interface

struct PopupInitialized {};
struct BankScreenShownEvent {};
// The bank was asked for while it is open: what gives way to the bank closes, and the bank stays as it is.
struct BankScreenRequestedEvent {};
struct LibraryScreenShownEvent {};
struct FortuneWheelScreenShown {};
struct ChestScreenShown {};
struct NotEnoughResourcesPopupClosed {};
struct TutorialSequenceStepInitEvent {};

struct GatesRewardPopupClosed {
    bool CanGiveReward = false;
};

} // namespace Quillmere
