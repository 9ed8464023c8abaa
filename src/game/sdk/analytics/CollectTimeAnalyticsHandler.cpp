/*
 * Moves two kinds of clock on at each update: the age of items and the level's times. Time away is
 * added in one piece when a loaded or focused component turns up, and time in play frame by frame.
 * The level's times live in an entity that PreInit creates and a claimed gate resets.
 */
#include "game/sdk/analytics/CollectTimeAnalyticsHandler.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

// In whole seconds. A clock that was set back gives no time at all.
float SecondsSince(std::int64_t utcMilliseconds) {
    const double milliseconds = static_cast<double>(Service::Timestamp().GetUtcMilliseconds()) - utcMilliseconds;
    return static_cast<float>(std::max(std::trunc(milliseconds / 1000), 0.0));
}

void AgeItems(World& world, float seconds) {
    for (auto [entity, age] : world.Filter<CollectTimeAnalyticsComponent>())
        age.SecondsFromCreation += seconds;
}

void AddAbsence(World& world, float seconds) {
    const int now = Service::Timestamp().GetUtcSeconds();
    // The period ends now and reaches back over the absence: 120 seconds away at second 10,000 ask
    // for 9,880 to 10,000. The subtraction is made in double, so it cannot overflow an int.
    const int doubled = Service::DoubleIncome().GetDoubleIncomeSecondsInPeriod(Saturate(now - double{seconds}), now);
    for (auto [entity, time] : world.Filter<LevelTimeAnalyticsComponent>()) {
        time.TimeOverall += seconds;
        time.DoubleIncomeTime += doubled;
    }
}

void AddPlay(World& world, float seconds) {
    const bool isDoubled = Service::DoubleIncome().IsDoubleIncomeActive();
    const bool hasPrincess = world.Any<BafferComponent>(Without<DestroyedComponent>);
    for (auto [entity, time] : world.Filter<LevelTimeAnalyticsComponent>()) {
        // Unlike an absence, play also counts towards TimeGame and BufferTime.
        time.TimeGame += seconds;
        time.TimeOverall += seconds;
        time.DoubleIncomeTime += isDoubled ? seconds : 0;
        time.BufferTime += hasPrincess ? seconds : 0;
    }
}

bool IsClaimed(const GatesComponent& gates) {
    return gates.UnlockStage == GatesUnlockStage::RewardClaimed;
}

} // namespace

void CollectTimeAnalyticsHandler::PreInit(World& world) {
    // Made before the save is applied, so that saved times have an entity to go to.
    world.Create(LevelTimeAnalyticsComponent{},
                 PersistentIdComponent{"level_time_analytics", SavedTypes<LevelTimeAnalyticsComponent>});
}

void CollectTimeAnalyticsHandler::Update(World& world) {
    // A load adds the absence to the level's times alone; a regained focus also ages the items.
    for (auto [entity, loaded] : world.Filter<GameLoadedComponent>())
        AddAbsence(world, SecondsSince(loaded.SaveTimestamp));
    for (auto [entity, focused] : world.Filter<GameFocusedComponent>()) {
        const float absence = SecondsSince(focused.SaveTime);
        AgeItems(world, absence);
        AddAbsence(world, absence);
    }

    AgeItems(world, Time::Delta());
    AddPlay(world, Time::Delta());

    // Comes last, so that the time added above in the same update is cleared as well.
    if (world.Filter<GatesComponent, DefeatedComponent>().Any(IsClaimed))
        for (auto [entity, time] : world.Filter<LevelTimeAnalyticsComponent>())
            time = {};
}

} // namespace Quillmere
