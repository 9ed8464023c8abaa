#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

enum class PerkType { IncomeBoost, WarriorDiscount };
EnumNames NamesOf(PerkType);

struct PerkConfigItem {
    std::string Id;
    PerkType Type = PerkType::IncomeBoost;
    float Value = 0; // Income is multiplied by it, and a price divided.
    std::string Icon;
    std::string Description;
    std::string TextFormat;
    RECORD_FIELDS(Id, Type, Value, Icon, Description, TextFormat)
};

// The perks that chests can grant for the rest of a level.
class PerksConfig {
public:
    explicit PerksConfig(const Json& document);

    const PerkConfigItem* GetPerkInfoById(std::string_view id) const;

    std::vector<PerkConfigItem> PerkConfigItems;
};

} // namespace Quillmere
