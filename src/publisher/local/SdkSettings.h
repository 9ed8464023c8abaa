#pragma once

#include <optional>
#include <string>

namespace Publisher {

// How the local SDK behaves: the asset "Publisher/Settings".
struct SdkSettings {
    std::string ApplicationKey;
    // The placements of ads that are asked for without one, and whether the SDK may send notifications.
    std::string InterstitialPlacement;
    std::string RewardedPlacement;
    bool NotificationsEnabled = false;
    int ConfigSegment = 0;

    bool RewardedAvailable = false;
    bool InterstitialAvailable = false;
    // Whether watching a rewarded ad earns its reward.
    bool RewardEarned = true;
    float AdSeconds = 0;

    // Whether consent rules apply; nothing stands for "not known".
    std::optional<bool> ConsentApplies;

    std::string SupportPageUrl;
    // The application's identifier is appended to it.
    std::string StorePageUrl;

    int AnalyticsMaxBytes = 0;

    // Throws a ContentError when the asset is missing or malformed.
    static SdkSettings Load();
};

} // namespace Publisher
