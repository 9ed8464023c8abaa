/*
 * Pays out time skips. ActivatePendingTimeSkip runs the command for a skip stored in the player's
 * preferences, while TimeSkipperSystem consumes TimeSkipperComponent entities and turns their
 * minutes into gold, damage and timer progress. The portal's boxes are only counted here, for
 * analytics; the advanced timer is what makes PortalTimer::Update owe them later.
 */
#include "game/economy/skip/TimeSkipperSystems.h"

#include "game/combat/attack/AttackService.h"
#include "game/components/RewardComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/economy/boxes/StagecoachSystems.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/portal/PortalTimer.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "publisher/SourceType.h"

namespace Quillmere {
namespace {

// Gives the number of boxes that this makes due.
int AdvancePortals(World& world, double seconds) {
    if (PortalTimer::WaitsForCollection(world))
        return 0;
    double boxes = 0;
    for (auto [entity, portal] : world.Filter<PortalComponent>()) {
        // When boxes need not be collected first, a timer at 20 with a timeout of 60 and a skip of
        // 300 seconds reaches 320, which counts as 5 boxes.
        portal.RewardTimer += seconds;
        boxes += RemoteConfigWrapper::ShouldPortalWaitForBoxCollection()
                     ? 1
                     : std::trunc(portal.RewardTimer / portal.NextRewardTimeout);
    }
    return Saturate(boxes);
}

} // namespace

void ActivatePendingTimeSkip() {
    PlayerPrefsInt& pending = Data::Meta().TimeSkipperTimeToActivate;
    if (pending.Value() <= 0)
        return;
    ActivateTimeSkipperCommand(pending.Value(), ItemsSourcesNames::Bank, Publisher::SourceType::HardCurrency).Execute();
    // Cleared only after the command has read it; -1 fails the check above, so the skip is had
    // once.
    pending.Set(-1);
    Data::Battle().Empty.NeedSave = true;
}

void TimeSkipperSystem::Run(World& world) {
    for (auto [entity, skip] : world.Filter<TimeSkipperComponent>()) {
        // Copied because skip refers into the entity that is destroyed next.
        const int minutes = skip.Minutes;
        world.Destroy(entity);
        // The 64-bit factor keeps the product from overflowing, as an int would above 35,791,394
        // minutes.
        const LargeNumber income = Service::BuildingIncomeService().GetBuildingsIncome(minutes * std::int64_t{60});
        AddGoldCommand(income, CurrencyPlacesNames::Offline).Execute();
        const int felled = Service::AttackService().DealDamageOver(minutes * 60.0);
        const double portalBoxes = AdvancePortals(world, minutes * 60.0);
        const int boxes = Saturate(portalBoxes + AdvanceTentTimer(world, minutes));
        Service::AnalyticsService().SendTimeSkipperUsed(minutes, boxes, income, felled);
    }
}

} // namespace Quillmere
