/*
 * Builds save ids as plain strings: from a cell, from a second and a count, or from a running
 * number. The counted kinds go through FirstUnused, which scans the ids in the world.
 */
#include "game/level/PersistentIds.h"

#include "game/components/IdentityComponents.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

// Raises `number` until the stem followed by it is nobody's id.
std::string FirstUnused(World& world, std::string_view stem, int& number) {
    // `number` is the caller's own counter, so the numbers skipped here stay skipped in later
    // calls.
    for (;; ++number) {
        std::string id = fmt::format("{}{}", stem, number);
        if (!world.Filter<PersistentIdComponent>().Any(
                [&](const PersistentIdComponent& used) { return used.Id == id; }))
            return id;
    }
}

} // namespace

std::string PersistentIds::ForCell(std::string_view prefix, Vector2Int cell) {
    return fmt::format("{}{}_{}", prefix, cell.x, cell.y);
}

std::string PersistentIds::ForUnit(World& world, std::string_view prefix, std::string_view kind) {
    Counter& counter = Context::Get<PersistentIds>()._unitCounters[std::string(prefix)];
    const int second = Service::Timestamp().GetUtcSeconds();
    // The right side is built from the old counter before it is assigned: within one second a
    // count of 4 becomes 5, and a new second starts again at 0.
    counter = {second, second == counter.Second ? counter.Count + 1 : 0};
    return FirstUnused(world, fmt::format("{}{}{}{}_", prefix, kind, kind.empty() ? "" : "_", second), counter.Count);
}

std::string PersistentIds::ForPortalBox(World& world) {
    return FirstUnused(world, PersistentIdPrefix::PortalBox, ++Context::Get<PersistentIds>()._portalBoxCount);
}

} // namespace Quillmere
