/*
 * Places the number of warriors bought in this battle within the configured shop levels. Both
 * methods walk the level list anew, and each returns one half of the result.
 */
#include "game/field/units/UnitShopService.h"

#include "game/config/WarriorShopConfig.h"
#include "game/data/Data.h"

namespace Quillmere {
namespace {

struct ShopProgress {
    int Level = 0;
    float Progress = 0;
};

ShopProgress WalkShopLevels() {
    int bought = Data::Battle().Empty.WarriorsBought.Value();
    for (const WarriorShopLevelConfig& band : Data::Configs().WarriorShopConfig->ConfigData.Levels) {
        if (bought < band.BuyCountToNextLevel)
            return {band.Level, Share(bought, band.BuyCountToNextLevel)};
        // With bands of 5 and 10 purchases and 8 bought, 3 are left for the second band, and its
        // progress is Share(3, 10).
        bought -= band.BuyCountToNextLevel;
    }
    return {};
}

} // namespace

int UnitShopService::GetCurrentShopWarriorLevel() const {
    return WalkShopLevels().Level;
}

float UnitShopService::GetUnitLevelProgress() const {
    return WalkShopLevels().Progress;
}

} // namespace Quillmere
