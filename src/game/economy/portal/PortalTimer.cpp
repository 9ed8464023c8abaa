/*
 * Turns elapsed time into a number of owed boxes. Update is the entry for each frame: it adds time
 * spent out of focus, then the frame's own, and once the drawn period is exceeded, the debt goes
 * into BoxToGenerate and a new period starts. Nothing is spawned here.
 */
#include "game/economy/portal/PortalTimer.h"

#include "game/components/SessionComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/PortalConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/field/units/CreateUnitService.h"
#include "game/services/TimestampService.h"

namespace Quillmere::PortalTimer {
namespace {

constexpr double ShortestTimeout = 1;
constexpr int MostBoxesAtOnce = 20;

void AddTimePaused(World& world, PortalComponent& portal) {
    for (auto [entity, resumed] : world.Filter<GameFocusedComponent>()) {
        const std::int64_t seconds = (Service::Timestamp().GetUtcMilliseconds() - resumed.SaveTime) / 1000;
        // A clock set back between the two readings would give negative seconds, which count as
        // none.
        portal.RewardTimer += static_cast<float>(std::max<std::int64_t>(seconds, 0));
    }
}

void Advance(PortalComponent& portal) {
    portal.RewardTimer += Time::Delta();
    if (portal.RewardTimer <= portal.NextRewardTimeout)
        return;
    // Has to be read before Restart overwrites both values. A timer of 90 against a timeout of 30
    // owes 3 boxes, and 900 owes the limit of 20.
    const int due = std::clamp(Saturate(portal.RewardTimer / portal.NextRewardTimeout), 0, MostBoxesAtOnce);
    Restart(portal);
    portal.BoxToGenerate = RemoteConfigWrapper::ShouldPortalWaitForBoxCollection() ? 1 : due;
    Data::Battle().Empty.NeedSave = true;
}

} // namespace

void Restart(PortalComponent& portal) {
    const PortalConfigData& config = Data::Configs().PortalConfig->ConfigData;
    const double drawn = Random::Range(config.BoxCreatePeriodMin, config.BoxCreatePeriodMax);
    const double saved = Data::Configs().CardsConfig->GetUnlockedValue(PerkCards::CardDecreasePortalTimer).value_or(0);
    // A period of 30 with a saving of 40 becomes 1, which also keeps the divisor in Advance above
    // zero.
    portal.NextRewardTimeout = std::max(drawn - saved, ShortestTimeout);
    portal.RewardTimer = 0;
}

void Update(World& world) {
    if (WaitsForCollection(world))
        return;
    for (auto [entity, portal] : world.Filter<PortalComponent>()) {
        AddTimePaused(world, portal);
        if (world.Any<PortalDisabledComponent>())
            continue;
        // With no place for a unit the frame's time is not added, and an overdue timer goes back
        // to zero, so a full field builds up no debt.
        if (Service::CreateUnitService().FindPlaceForUnit())
            Advance(portal);
        else if (portal.RewardTimer > portal.NextRewardTimeout)
            portal.RewardTimer = 0;
    }
}

bool WaitsForCollection(World& world) {
    return RemoteConfigWrapper::ShouldPortalWaitForBoxCollection() && world.Any<PortalRewardBoxComponent>();
}

} // namespace Quillmere::PortalTimer
