/*
 * Opens and closes the time windows that DelayedInterstitialSystem obeys. Each window is a
 * component holding its end in UTC milliseconds and its strength: hard after an absence, soft at
 * the start of a stage. One timestamp serves the whole run, and windows are opened before expired
 * ones are closed.
 */
#include "game/sdk/ads/InterstitialBlockSystem.h"

#include "game/components/CombatComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

// Remote settings are in seconds, timestamps in milliseconds: 30 becomes 30000.
std::int64_t Milliseconds(std::int64_t seconds) {
    return seconds * 1000;
}

void BlockAfterLongAbsence(World& world, std::int64_t now) {
    // The absence must be longer than the limit: with 300 seconds, 300000 ms opens no window and
    // 300001 ms does.
    for (auto [entity, focused] : world.Filter<GameFocusedComponent>())
        if (now - focused.SaveTime > Milliseconds(RemoteConfigWrapper::InterstitialMinimizeDuration()))
            world.Set(entity, InterstitialsBlockedComponent{
                                  now + Milliseconds(RemoteConfigWrapper::InterstitialMinimizeDelay()),
                                  InterstitialBlockMode::Hard});
}

void BlockAtStageStart(World& world, std::int64_t now) {
    const auto openWindow = [&] {
        world.Create(InterstitialsBlockedComponent{
            now + Milliseconds(RemoteConfigWrapper::InterstitialChunkStartDelay()), InterstitialBlockMode::Soft});
    };
    // Each gate whose reward is claimed opens its own window, and a new level can add another in
    // the same run.
    for (auto [entity, gates] : world.Filter<GatesComponent, DefeatedComponent>())
        if (gates.UnlockStage == GatesUnlockStage::RewardClaimed)
            openWindow();
    if (world.Any<NewLevelStartedComponent>())
        openWindow();
}

void CloseExpiredWindows(World& world, std::int64_t now) {
    bool hasAnyExpired = false;
    for (auto [entity, window] : world.Filter<InterstitialsBlockedComponent>()) {
        // A window still holds at its very last millisecond: one that ends at 5000 is closed at
        // 5001.
        if (window.BlockedUntilTimestampMilli < now) {
            world.Remove<InterstitialsBlockedComponent>(entity);
            hasAnyExpired = true;
        }
    }
    // One expired window is enough to drop all waiting requests, even if another window is still
    // open.
    if (hasAnyExpired)
        world.DestroyAll<DelayedInterstitialComponent>();
}

} // namespace

void InterstitialBlockSystem::Run(World& world) {
    const std::int64_t now = Service::Timestamp().GetUtcMilliseconds();
    BlockAfterLongAbsence(world, now);
    BlockAtStageStart(world, now);
    CloseExpiredWindows(world, now);
}

} // namespace Quillmere
