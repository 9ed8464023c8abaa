#pragma once

#include <cstdint>

namespace Publisher {

// What the player gave for an item. The numbers are reported to the publisher and kept in battle saves.
enum class SourceType : std::int32_t { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4, IAP = 5 };

} // namespace Publisher
