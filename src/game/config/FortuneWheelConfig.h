#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

enum class FortuneWheelSlotType { Unknown, Gems, Warrior, Hammers, Soft, TimeSkipper };
EnumNames NamesOf(FortuneWheelSlotType);

struct FortuneWheelSlot {
    int Id = 0;
    std::string Type;
    // Crystals, levels above the shop's warrior, hammers, units of gold, or minutes to skip.
    int Value1 = 0;
    // The seconds of passive income in one unit of gold.
    int Value2 = 0;
    int SpinWeight = 0;
    int FreeSpinWeight = 0;
    RECORD_FIELDS(Id, Type, Value1, Value2, SpinWeight, FreeSpinWeight)

    // A type that is neither a name nor a number is logged, and is Unknown.
    FortuneWheelSlotType SlotType() const;
};

struct FortuneWheelConfigData {
    std::vector<FortuneWheelSlot> Slots;
    RECORD_FIELDS(Slots)
};

// The prizes on the fortune wheel in the order of their ids, and how likely a spin is to stop on each.
class FortuneWheelConfig {
public:
    explicit FortuneWheelConfig(const Json& document);

    FortuneWheelConfigData Data;
    std::vector<int> SpinWeights;
    std::vector<int> FreeSpinWeights;
    int TotalSpinWeight = 0;
    int TotalFreeSpinWeight = 0;
};

} // namespace Quillmere
