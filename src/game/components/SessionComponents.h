#pragma once

#include <cstdint>
#include <string>

// The player's comings and goings, and the ads between them. Times of day are UTC milliseconds.
namespace Quillmere {

// For one frame: a battle save of that time has been applied.
struct GameLoadedComponent {
    std::int64_t SaveTimestamp = 0;
    float CameraPosition = 0;
};

// For one frame: the application is back from a pause that began at that time.
struct GameFocusedComponent {
    std::int64_t SaveTime = 0;
};

// For one frame: this is the first battle of its level number.
struct NewLevelStartedComponent {};

// On an entity of its own: an interstitial ad that waits for its turn.
struct DelayedInterstitialComponent {
    std::string Placement;
    float DelayTimer = 0;
    bool SkipSoftBlock = false;
};

// A hard block stops every interstitial; a soft one lets those through that may skip it.
enum class InterstitialBlockMode { None, Soft, Hard };

struct InterstitialsBlockedComponent {
    std::int64_t BlockedUntilTimestampMilli = 0;
    InterstitialBlockMode BlockMode = InterstitialBlockMode::None;
};

} // namespace Quillmere
