/*
 * Holds interstitial requests until their moment comes. Each run first restarts the timers if the
 * game has regained focus, then stops at a hard block, ages the requests, stops at the start of a
 * drag, and only then looks for one to serve. The blocks come from InterstitialBlockSystem, the
 * requests from LumoraService, and the delays from a remote text that is parsed again when it
 * changes.
 */
#include "game/sdk/ads/DelayedInterstitialSystem.h"

#include "engine/core/Text.h"
#include "game/components/InputComponents.h"
#include "game/components/SessionComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/sdk/LumoraService.h"

namespace Quillmere {
namespace {

// Reads "placement:seconds, placement:seconds". Malformed entries are skipped, and of two for one placement the first
// counts.
OrderedMap<std::string, float> ParseDelays(std::string_view list) {
    std::string text(Trim(list));
    std::erase(text, ' ');
    OrderedMap<std::string, float> delays;
    for (const std::string& entry : Split(text, ',')) {
        const std::vector<std::string> parts = Split(entry, ':');
        const auto seconds = parts.size() > 1 ? ParseNumber<float>(parts[1]) : std::nullopt;
        // A NaN delay would never be reached, since comparing with it is false, and its request
        // could never fall due. In "a:5, b, a:9" the entry b has no number and is skipped, and a
        // keeps 5.
        if (seconds && !std::isnan(*seconds) && !delays.Contains(parts[0]))
            delays[parts[0]] = *seconds;
    }
    return delays;
}

// Makes the waiting requests serve their full delay again after the player's return.
void ResetDelayedInterstitialComponents(World& world) {
    for (auto [entity, request] : world.Filter<DelayedInterstitialComponent>())
        request.DelayTimer = 0;
}

InterstitialBlockMode StrongestBlock(World& world) {
    InterstitialBlockMode mode = InterstitialBlockMode::None;
    // The comparison goes by the enumerators' values, so their order in the enum decides which
    // block is the stronger.
    for (auto [entity, window] : world.Filter<InterstitialsBlockedComponent>())
        mode = std::max(mode, window.BlockMode);
    return mode;
}

} // namespace

void DelayedInterstitialSystem::Run(World& world) {
    if (world.Any<GameFocusedComponent>())
        ResetDelayedInterstitialComponents(world);
    const InterstitialBlockMode mode = StrongestBlock(world);
    // Timers stand still under a hard block. Under a soft one, or when a drag starts, they go on.
    if (mode == InterstitialBlockMode::Hard)
        return;

    for (auto [entity, request] : world.Filter<DelayedInterstitialComponent>())
        request.DelayTimer += Time::Delta();
    if (world.Any<DragStartComponent>())
        return;

    LumoraService& lumora = Service::LumoraService();
    for (auto [entity, request] : world.Filter<DelayedInterstitialComponent>()) {
        const bool isDue = request.DelayTimer >= GetInterstitialShowDelay(request.Placement) &&
                           (mode == InterstitialBlockMode::None || request.SkipSoftBlock);
        // A request that cannot be shown now does not hold up the others; the loop tries the next.
        if (isDue && lumora.CanShowInterstitial(request.Placement) && lumora.ShowInterstitalPopup(request.Placement)) {
            world.DestroyAll<DelayedInterstitialComponent>();
            // The requests being walked over have just been destroyed, so the loop must not go on.
            return;
        }
    }
}

float DelayedInterstitialSystem::GetInterstitialShowDelay(std::string_view placement) {
    if (const std::string& text = RemoteConfigWrapper::InterstitialShowDelay(); text != _delaysText) {
        _delays = ParseDelays(text);
        _delaysText = text;
    }
    // A placement missing from the list has no delay and is due at the first check.
    return _delays.GetOr(placement, 0);
}

} // namespace Quillmere
