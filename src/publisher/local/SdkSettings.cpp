/*
 * Turns one JSON asset into the local SDK's settings: it checks that the asset exists, then its
 * keys, and then copies the values over the defaults of a fresh SdkSettings, so a failure throws
 * before a half-filled value can reach the caller.
 */
#include "publisher/local/SdkSettings.h"

#include "engine/core/Resources.h"

namespace Publisher {

SdkSettings SdkSettings::Load() {
    constexpr std::string_view path = "Publisher/Settings";
    const Engine::Json json = Engine::Resources::LoadJson(path);
    if (!json)
        throw Engine::ContentError(fmt::format("The asset {} is missing", path));
    // A new setting has to be named in this list as well as read below.
    json.AllowOnly({"ApplicationKey", "InterstitialPlacement", "RewardedPlacement", "NotificationsEnabled",
                    "ConfigSegment", "RewardedAvailable", "InterstitialAvailable", "RewardEarned", "AdSeconds",
                    "ConsentApplies", "SupportPageUrl", "StorePageUrl", "AnalyticsMaxBytes"});

    SdkSettings settings;
    // The key must be there; the others are read into members that already hold a default, such as
    // true for RewardEarned.
    settings.ApplicationKey = json.Require("ApplicationKey").AsText();
    json.Read("InterstitialPlacement", settings.InterstitialPlacement);
    json.Read("RewardedPlacement", settings.RewardedPlacement);
    json.Read("NotificationsEnabled", settings.NotificationsEnabled);
    json.Read("ConfigSegment", settings.ConfigSegment);
    json.Read("RewardedAvailable", settings.RewardedAvailable);
    json.Read("InterstitialAvailable", settings.InterstitialAvailable);
    json.Read("RewardEarned", settings.RewardEarned);
    json.Read("AdSeconds", settings.AdSeconds);
    json.Read("ConsentApplies", settings.ConsentApplies);
    json.Read("SupportPageUrl", settings.SupportPageUrl);
    json.Read("StorePageUrl", settings.StorePageUrl);
    json.Read("AnalyticsMaxBytes", settings.AnalyticsMaxBytes);
    return settings;
}

} // namespace Publisher
