/*
 * Hands each absence to the derived system's CatchUp: one measured from the save time at Init, and
 * one for each focus component that Run finds. The save flag is raised before CatchUp runs.
 */
#include "game/economy/offline/OfflineSystem.h"

#include "game/components/SessionComponents.h"
#include "game/data/Data.h"
#include "game/economy/TimeService.h"

namespace Quillmere {

Absence Absence::Since(std::int64_t timestamp) {
    // Only the end is limited; the start stays the given timestamp.
    return {timestamp, Service::TimeService().GetLimitedCurrentTimestampAfterOffline(timestamp)};
}

void OfflineSystem::Init(World& world) {
    if (const auto* loaded = world.TryGetFirst<GameLoadedComponent>())
        CatchUpSince(world, loaded->SaveTimestamp);
}

void OfflineSystem::Run(World& world) {
    for (auto [entity, resumed] : world.Filter<GameFocusedComponent>())
        CatchUpSince(world, resumed.SaveTime);
}

void OfflineSystem::CatchUpSince(World& world, std::int64_t timestamp) {
    Data::Battle().Empty.NeedSave = true;
    CatchUp(world, Absence::Since(timestamp));
}

} // namespace Quillmere
