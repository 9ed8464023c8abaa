/*
 * Runs the production cycle of a building as a state held in its components: one carries the
 * deadline, another marks a finished cycle that waits for the player. The income system starts
 * missing cycles, then ends those past their deadline, then pays the confirmed ones, and each
 * payment starts the next cycle. The other two systems follow the Owned flag, one to react once to
 * a capture, the other to switch the visible parts.
 */
#include "game/economy/income/BuildingSystems.h"

#include "engine/scene/GameObject.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

// The next cycle is counted from now and not from the old deadline, so time that passed after the
// deadline is not made up for.
void PayCycle(World& world, Entity building, std::int64_t now) {
    AddGoldCommand(Service::BuildingIncomeService().GetBuildingIncome(building), world.Get<IdComponent>(building).Id)
        .Execute();
    StartCycle(world, building, now);
}

} // namespace

std::int64_t CycleMilliseconds(const BuildingProduceComponent& cycle) {
    // About 1.1e15 milliseconds, so a present-day timestamp plus this stays far below the 64-bit
    // limit. A timeout of 2.5 seconds gives 2500, a negative one gives 0.
    constexpr std::int64_t Longest = std::int64_t{1} << 50;
    return std::clamp<std::int64_t>(Saturate<std::int64_t>(cycle.ProduceTimeout * 1000), 0, Longest);
}

void StartCycle(World& world, Entity building, std::int64_t now) {
    auto& cycle = world.GetOrAdd<BuildingProduceComponent>(building);
    // The divider shortens the wait only: a period of 30 seconds with a divider of 2 ends after
    // 15, and the payment is still that of 30.
    cycle.ProduceTimeout = Service::BuildingIncomeService().GetBuildingIncomePeriod(world, building) /
                           world.Get<BuildingProduceSpeedComponent>(building).TimestampDivider;
    cycle.ProduceTimestamp = now + CycleMilliseconds(cycle);
}

void BuildingIncomeSystem::Run(World& world) {
    const std::int64_t now = Service::Timestamp().GetUtcMilliseconds();
    // Only a building without a cycle is started here; later cycles are started by the payment.
    for (auto [entity, building] : world.Filter<BuildingComponent, CanProduceComponent>(
             Without<BuildingProduceComponent, TutorialDisableProduceComponent>))
        if (building.Owned)
            StartCycle(world, entity, now);

    // A building that already waits for the player is left out, or its old deadline would end the
    // same cycle again.
    for (auto [building, cycle] :
         world.Filter<CanProduceComponent, BuildingProduceComponent>(Without<ConfirmRewardComponent>)) {
        // A clock that was set back must not stall the building.
        cycle.ProduceTimestamp = std::min(cycle.ProduceTimestamp, now + CycleMilliseconds(cycle));
        // The cycle still runs in the millisecond of its deadline and is over in the next.
        if (now <= cycle.ProduceTimestamp)
            continue;
        if (world.Has<AutomatedProduceComponent>(building)) {
            PayCycle(world, building, now);
        } else {
            world.Add<ConfirmRewardComponent>(building);
            world.Get<CollectTimeAnalyticsComponent>(building).SecondsFromCreation = 0;
        }
    }

    for (auto [building, waiting] : world.Filter<ConfirmRewardComponent>()) {
        if (!waiting.Confirmed)
            continue;
        PayCycle(world, building, now);
        // Without the marker the next run checks the building's new deadline again.
        world.Remove<ConfirmRewardComponent>(building);
    }
}

// Buildings that are owned already are not listed, so a chest is not offered again for a capture
// made before this point.
void BuildingRewardsSystem::Init(World& world) {
    _stillToCapture =
        world.Filter<BuildingComponent>().FindAll([](const BuildingComponent& building) { return !building.Owned; });
}

void BuildingRewardsSystem::Run(World& world) {
    // A captured building leaves the list as it is handled, which makes the reaction happen once.
    // An entity that has lost its building component is dropped without one.
    std::erase_if(_stillToCapture, [&](Entity entity) {
        const auto* building = world.TryGet<BuildingComponent>(entity);
        if (!building || !building->Owned)
            return !building;
        if (world.Has<ChestComponent>(entity))
            OfferOwnChest(world, entity);
        // The capture itself asks for a save, with or without a chest.
        Data::Battle().Empty.NeedSave = true;
        return true;
    });
}

void BuildingAppearanceSystem::Run(World& world) {
    for (auto [entity, building, looks] : world.Filter<BuildingComponent, BuildingAppearanceComponent>()) {
        for (const Handle<GameObject>& part : looks.OwnedAppearances)
            part->SetActive(building.Owned);
        for (const Handle<GameObject>& part : looks.EnemyAppearances)
            part->SetActive(!building.Owned);
    }
}

} // namespace Quillmere
