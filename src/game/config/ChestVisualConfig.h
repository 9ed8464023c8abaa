#pragma once

#include "game/config/ObjectLink.h"

namespace Quillmere {

// One look of a chest, and how its model sits on a level object, on the ground and on the reward screen.
struct ChestVisualData {
    GameObjectLink ChestPrefab;
    SpriteLink UiSprite;
    std::string LocalisationKey;
    Vector3 SkeletonChestOffset{0};
    Vector3 SkeletonChestScale{1};
    Vector3 RewardChestOffset{0};
    Vector3 RewardChestScale{1};
    Vector3 UiChestOffset{0};
    Vector3 UiChestRotation{0};
    Vector3 UiChestScale{0};
    RECORD_FIELDS(ChestPrefab, UiSprite, LocalisationKey, SkeletonChestOffset, SkeletonChestScale, RewardChestOffset,
                  RewardChestScale, UiChestOffset, UiChestRotation, UiChestScale)
};

// The looks of chests, by visual id. Whatever has no look of its own gets the default one.
struct ChestVisualConfig {
    std::string DefaultChest;
    OrderedMap<std::string, ChestVisualData> ChestData;
    RECORD_FIELDS(DefaultChest, ChestData)

    const ChestVisualData& GetVisual(std::string_view visualId) const;
    // For a generated chest's type or a fixed chest's id.
    const ChestVisualData& GetVisualForChest(std::string_view chestId) const;
};

void FromJson(const Json& json, ChestVisualConfig& config);

} // namespace Quillmere
