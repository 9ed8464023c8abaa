/*
 * Fills the game's SDK configuration from the stored settings, leaving the language override at
 * Unknown, and makes the local SDK the one in use.
 */
#include "publisher/Sdk.h"

#include "publisher/local/LocalSdk.h"

namespace Publisher {

SdkConfig SdkConfig::Load() {
    const SdkSettings settings = SdkSettings::Load();
    return {.ApplicationKey = settings.ApplicationKey,
            .DefaultInterstitialPlacement = settings.InterstitialPlacement,
            .DefaultRewardedPlacement = settings.RewardedPlacement,
            .NotificationsEnabled = settings.NotificationsEnabled};
}

Sdk& Sdk::Current() {
    return LocalSdk::Current();
}

} // namespace Publisher
