#pragma once

#include "game/services/LargeNumber.h"
#include "game/services/Prelude.h"
#include "publisher/SourceType.h"

#include <string>

// What is gathered during a battle for the analytics events.
namespace Quillmere {

struct CollectTimeAnalyticsComponent {
    float SecondsFromCreation = 0;
};

// What it takes to defeat this object. The counts describe the current frame.
struct DamageAnalyticsComponent {
    double SecondToKill = 0;
    int AttackersCount = 0;
    int ArchersCount = 0;
    int Buffed = 0;
    std::string DamageSource;
    OrderedMap<int, int> WarriorsLevels; // from the entity number of everyone who has attacked to their last level
};

// The level that the object began with; a cage has the negative of its authored level.
struct InitialLevelAnalyticsComponent {
    int Level = 0;
};

// On an attack whose start has been reported.
struct StartAttackAnalyticsComponent {};

// Where a reward of gold, hammers or crystals came from.
struct ItemSourceAnalyticsComponent {
    std::string Source;
};

// Where a chest came from.
struct ChestAnalyticsDataComponent {
    std::string Source;
    std::string CurrencyIncomePlace;
    std::string ItemSource;
    Publisher::SourceType ItemSourceType{};
};

// The seconds that the portal took to make this box, and what the box gave.
struct PortalBoxAnalyticsComponent {
    int GenerationTime = 0;
    int UnitCount = 0;
    int UnitLevel = 0;
    LargeNumber Gold;
    LargeNumber Hammers;
    std::string ItemType;
    std::string ItemId;
};

// On one entity of the battle: the seconds of the current stage.
struct LevelTimeAnalyticsComponent {
    double TimeGame = 0;         // played
    double TimeOverall = 0;      // played or away
    double DoubleIncomeTime = 0; // with double income
    double BufferTime = 0;       // played with a princess on the field
};

} // namespace Quillmere
