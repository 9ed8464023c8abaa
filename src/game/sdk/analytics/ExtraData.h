#pragma once

#include "game/services/LargeNumber.h"
#include "game/services/Prelude.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
class JsonWriter;
}

// The records that travel with analytics events. `ToString` gives a record's JSON text, in the order of its fields.
namespace Quillmere {

// A text that was never set is written as null.
using ExtraText = std::optional<std::string>;

// Some events carry their amounts as texts. Infinity and NaN are null, as they are among the numbers.
void WriteAmountAsText(JsonWriter& json, std::string_view key, LargeNumber amount);

struct BuildingData {
    int BuildingLocalLevel = 0;
    bool IsBuildingCaptured = false;
    bool IsBuildingUpgraded = false;
};

struct CardsData {
    int CardLevel = 0;
    int CardsAvailiable = 0;
    int CardsToNextLevel = 0;
    ExtraText Rarity;
};

// The levels that warriors have, ascending, and at the same positions how many have each.
struct WarriorData {
    std::vector<int> Levels;
    std::vector<int> Count;
};

struct AnalyticsInventoryData {
    OrderedMap<std::string, BuildingData> Buildings;
    OrderedMap<std::string, CardsData> Cards;
    OrderedMap<std::string, WarriorData> Units;

    std::string ToString() const;
};

struct EnemyExtraData {
    double SecondsToKill = 0;
    ExtraText EnemyType;
    int Archercs = 0;
    ExtraText DeathSource;
    std::vector<int> WarriorsLevels;
    int WarriorMaxLevel = 0;
    ExtraText ActionCoords;
    int SpawnLevel = 0;
    int AttackLevel = 0;
    int BuffedPersons = 0;

    std::string ToString() const;
};

struct OfferExtraData {
    using Conditions = OrderedMap<std::string, std::variant<bool, int, std::string>>;

    ExtraText Id;
    float Sale = 0;
    int AccessTime = 0;
    int Available = 0;
    int PopupShow = 0;
    int IconShow = 0;
    int CurrentOffers = 0;
    ExtraText Currency;
    ExtraText Price;
    std::optional<Conditions> StartConditions;
    std::optional<Conditions> RepeatCondition;
    std::optional<OrderedMap<std::string, int>> Content;

    std::string ToString() const;
};

struct OfferBuyExtraData : OfferExtraData {
    ExtraText Source;

    std::string ToString() const;
};

struct PortalBoxExtraData {
    int UnitCount = 1;
    int UnitLevel = 1;
    double Golds = 0;
    double Hammers = 0;
    ExtraText ItemType;
    ExtraText ItemId;
    std::int64_t OpenTime = 0;

    std::string ToString() const;
};

struct UpgradeItemExtraData {
    float UpgradeTime = 0;
    ExtraText Currency;
    ExtraText UpgradeMethod;
    double Price = 0;
    ExtraText ItemType;
    ExtraText ItemId;
    ExtraText Rarity;
    ExtraText ActionCoord;

    std::string ToString() const;
};

struct StartAttackEventExtraData {
    ExtraText EnemyType;
    int Archers = 0;
    ExtraText WarriorLevels;
    int MaxWarriorLevel = 0;
    int LevelTargets = 0;
    int LevelAttacked = 0;
    int AreaTargets = 0;
    int AreaAttacked = 0;
    int Units = 0;
    int SpawnLevel = 0;
    int AttackLevel = 0;
    int BuffedCount = 0;
    int IsPrevLvl = 0;
    ExtraText ActionCoord;

    std::string ToString() const;
};

struct UnitMoveExtraData {
    ExtraText UnitId;
    ExtraText ActionCoord;
    ExtraText Purporse;

    std::string ToString() const;
};

} // namespace Quillmere
