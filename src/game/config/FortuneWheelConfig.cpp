/*
 * Reads the wheel's slots and prepares the weights for paid and free spins as lists that run
 * parallel to the sorted slots. Slot types stay text in the record and are turned into the enum on
 * each call of SlotType.
 */
#include "game/config/FortuneWheelConfig.h"

#include "engine/core/Text.h"
#include "game/config/reading/RecordReader.h"
#include "game/config/reading/Tables.h"

#include <numeric>

namespace Quillmere {

EnumNames NamesOf(FortuneWheelSlotType) {
    // The order must match the enumerators, because SlotType casts a name's position to the enum.
    static constexpr std::string_view Names[] = {"Unknown", "Gems", "Warrior", "Hammers", "Soft", "TimeSkipper"};
    return Names;
}

FortuneWheelSlotType FortuneWheelSlot::SlotType() const {
    const EnumNames names = NamesOf(FortuneWheelSlotType());
    if (const auto named = std::ranges::find(names, Type); named != names.end())
        return static_cast<FortuneWheelSlotType>(named - names.begin());
    // A type may also be written as a number: "3" gives Hammers.
    if (const std::optional<int> number = ParseNumber<int>(Type))
        return static_cast<FortuneWheelSlotType>(*number);
    Log::Error("Invalid Fortune Wheel slot type: {}", Type);
    return FortuneWheelSlotType::Unknown;
}

FortuneWheelConfig::FortuneWheelConfig(const Json& document)
    : Data(ReadDocument<FortuneWheelConfigData>(document, ReadMode::Strict)) {
    // Sorting has to come before the loop, so that index i means the same slot in all three lists.
    Tables::SortBy(Data.Slots, &FortuneWheelSlot::Id);
    for (const FortuneWheelSlot& slot : Data.Slots) {
        SpinWeights.push_back(slot.SpinWeight);
        FreeSpinWeights.push_back(slot.FreeSpinWeight);
    }
    // The 0.0 makes the sum a double: two weights of 2,000,000,000 would overflow an int.
    TotalSpinWeight = Saturate(std::accumulate(SpinWeights.begin(), SpinWeights.end(), 0.0));
    TotalFreeSpinWeight = Saturate(std::accumulate(FreeSpinWeights.begin(), FreeSpinWeights.end(), 0.0));
    Log::Info("Fortune wheel config loaded");
}

} // namespace Quillmere
