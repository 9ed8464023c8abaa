#pragma once

#include "game/services/Service.h"

namespace Quillmere {

// How far the warriors bought in this battle have taken the shop, as analytics report it. Past the last configured
// level both answers are 0; the shop itself goes by WarriorShopConfig::CurrentWarriorLevel.
class UnitShopService final : public IService {
public:
    int GetCurrentShopWarriorLevel() const;
    // The share of the purchases that the next level takes.
    float GetUnitLevelProgress() const;
};

} // namespace Quillmere
