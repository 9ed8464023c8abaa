#pragma once

#include "game/config/FortuneWheelConfig.h"
#include "game/config/ObjectLink.h"

namespace Quillmere {

// The pictures of buildings, by their visual ids.
struct BuildingsVisualConfig {
    OrderedMap<std::string, SpriteLink> Icons;
    RECORD_FIELDS(Icons)

    // An unknown id is logged and gets the picture "default".
    const SpriteLink& GetBuildingIconWithId(std::string_view id) const;
};

// The pictures that the bank document names.
struct BankIconsConfig {
    OrderedMap<std::string, SpriteLink> Icons;
    RECORD_FIELDS(Icons)

    // An unknown id is logged and gets an empty link.
    const SpriteLink& GetBankIconWithId(std::string_view id) const;
};

// The picture of each kind of prize on the fortune wheel.
struct FortuneWheelVisualConfig {
    OrderedMap<FortuneWheelSlotType, SpriteLink> Icons;
    RECORD_FIELDS(Icons)

    // A kind without a picture is logged and gets an empty link.
    const SpriteLink& GetIcon(FortuneWheelSlotType slotType) const;
};

void FromJson(const Json& json, BuildingsVisualConfig& config);
void FromJson(const Json& json, BankIconsConfig& config);
void FromJson(const Json& json, FortuneWheelVisualConfig& config);

} // namespace Quillmere
