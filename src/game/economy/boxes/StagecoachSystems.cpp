/*
 * Runs the tent's deliveries from a timer to a collected warrior. Time away and frame time both go
 * into the RewardTimer of the StagecoachComponent; once it passes its timeout, StagecoachSystem
 * turns it into a number of boxes and places them one a frame. Each box is an entity on a cell,
 * and StagecoachCollectBoxes swaps it for a unit request when it is opened. The level, the warrior
 * limit and the free cells decide whether the timer moves at all.
 */
#include "game/economy/boxes/StagecoachSystems.h"

#include "engine/scene/Template.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/TutorialComponents.h"
#include "game/config/GameConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/boxes/BoxAppearAnimation.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/field/units/CreateUnitService.h"
#include "game/field/units/UnitService.h"
#include "game/level/FieldCells.h"
#include "game/level/spawned/Boxes.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"

namespace Quillmere {
namespace {

constexpr int FirstDeliveryLevel = 3;

bool DeliversInThisLevel() {
    return Data::Meta().CurrentLevel.Value() >= FirstDeliveryLevel;
}

bool IsWaitingForRoom() {
    return Service::UnitService().GetCurrentWarriorCount() == RemoteConfigWrapper::MaxUnits();
}

float PeriodSeconds() {
    return static_cast<float>(RemoteConfigWrapper::WarriorDeliveryGenerationTime()) * 60;
}

int BoxesDueAfter(int minutes) {
    const int minutesPerBox = RemoteConfigWrapper::WarriorDeliveryGenerationTime();
    // Counts whole periods: at 10 minutes a box, 25 minutes make 2. A period of 0 or less makes
    // none, which also avoids a division by zero.
    return minutesPerBox > 0 ? minutes / minutesPerBox : 0;
}

void GrantTimeAway(World& world, std::int64_t since) {
    // An absence is dropped, not kept for later, when the level is too low, the warriors are at
    // their limit or no cell is free.
    if (DeliversInThisLevel() && !IsWaitingForRoom() && Service::CreateUnitService().FindPlaceForUnit())
        AdvanceTentTimer(world, Saturate(static_cast<double>(Absence::Since(since).Minutes())));
}

void CreateBox(World& world, Vector2Int cell) {
    if (Service::UnitService().GetCurrentWarriorCount() >= RemoteConfigWrapper::MaxUnits())
        return;
    GameObject& box = Template::Require(Data::Configs().GameConfig->StagecoachBox)
                          .Instantiate(FieldCells::CornerOf(cell), NoRotation);
    const Entity entity = box.RequireComponent<StagecoachBox>().SetupEntity(world, cell);
    // The flight needs the box as an entity, so it starts after SetupEntity has made one.
    StartBoxAppearAnimation(world, world.First<TentComponent>(), entity);
}

} // namespace

int AdvanceTentTimer(World& world, int minutes) {
    const int due = BoxesDueAfter(minutes);
    const int freePlaces = Service::CreateUnitService().GetFreePlacesCount();
    for (auto [tent, timer] : world.Filter<StagecoachComponent>()) {
        // Time beyond the free places is cut off, and the timer is then set, not increased. At 10
        // minutes a box with 2 places free, 45 minutes make 4 due, so the timer becomes 1200
        // seconds and the result is 2. After 15 minutes, 900 seconds are added and the result is
        // 1.
        if (due > freePlaces)
            timer.RewardTimer = static_cast<float>(freePlaces) * PeriodSeconds();
        else
            timer.RewardTimer += static_cast<float>(minutes) * 60;
    }
    return std::min(due, freePlaces);
}

void OfflineStagecoachSystem::Init(World& world) {
    if (const auto* loaded = world.TryGetFirst<GameLoadedComponent>())
        _saveTimestamp = loaded->SaveTimestamp;
}

void OfflineStagecoachSystem::Run(World& world) {
    // Places cannot be judged before the rows exist; until then the loaded save time is kept.
    if (!Service::CreateUnitService().IsRowsInitialized())
        return;
    // The exchange empties the field, so the loaded absence is granted once at most. Returns to a
    // running game bring their own save time below.
    if (const auto savedAt = std::exchange(_saveTimestamp, std::nullopt))
        GrantTimeAway(world, *savedAt);
    for (auto [entity, resumed] : world.Filter<GameFocusedComponent>())
        GrantTimeAway(world, resumed.SaveTime);
}

void StagecoachSystem::Run(World& world) {
    if (!DeliversInThisLevel() || IsWaitingForRoom())
        return;
    const std::optional<Vector2Int> cell = Service::CreateUnitService().FindPlaceForUnit();
    if (!cell) {
        // With no free cell the boxes still to come are given up, and the timer stands still
        // because UpdateTimer is not reached.
        _boxesToSpawnCount = 0;
        return;
    }
    UpdateTimer(world);
    // The cell was found in this frame and serves one box; the next box looks for its own.
    if (_boxesToSpawnCount > 0) {
        --_boxesToSpawnCount;
        CreateBox(world, *cell);
    }
}

void StagecoachSystem::UpdateTimer(World& world) {
    for (auto [tent, timer] : world.Filter<StagecoachComponent>()) {
        // A timeout of 0 marks a timer that has not begun, so its first period starts from
        // nothing.
        if (timer.NextRewardTimeout == 0) {
            timer.NextRewardTimeout = PeriodSeconds();
            timer.RewardTimer = 0;
        }
        timer.RewardTimer += Time::Delta();
        if (timer.RewardTimer <= timer.NextRewardTimeout)
            continue;
        // The new count replaces the old one. Several periods may have passed after an absence,
        // hence the division; the reset below drops any remainder, such as 5 of 25 minutes at 10 a
        // box.
        _boxesToSpawnCount = std::min(BoxesDueAfter(Saturate(timer.RewardTimer / 60)),
                                      Service::UnitService().GetPossibleToSpawnWarriorCount());
        timer.NextRewardTimeout = PeriodSeconds();
        timer.RewardTimer = 0;
    }
}

void StagecoachCollectBoxes::Run(World& world) {
    if (!DeliversInThisLevel() || !world.Any<StagecoachRewardComponent>())
        return;
    // While the tutorial forbids collecting, touches are not polled, but a box already marked as
    // opened is still handed out below.
    const auto tapped = world.Any<TutorialDisableLootCollectionComponent>() ? std::nullopt : _tap.Poll(world);
    for (auto [entity, box, place] : world.Filter<StagecoachRewardComponent, PositionComponent>()) {
        // The mark is kept once set, and an empty tap equals no position.
        box.Opened |= place.Position == tapped;
        if (!box.Opened)
            continue;
        // The warrior count is read before this box's own unit is requested.
        Service::AnalyticsService().SendItemAnalytics(
            ItemsNames::Unit, 1, Service::UnitService().GetCurrentWarriorCount(), box.Level, ItemsSourcesNames::Tent,
            ItemTypes::Unit, Publisher::SourceType::Free, "");
        Service::CreateUnitService().CreateUnitRequest(UnitType::Shapeshifter, box.Level, place.Position);
        world.Add<DestroyedComponent>(entity);
        Data::Battle().Empty.NeedSave = true;
    }
}

} // namespace Quillmere
