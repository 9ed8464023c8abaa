#include "game/economy/offline/OfflineCatchUpSystems.h"

#include "game/combat/attack/AttackService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/SessionComponents.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/income/BuildingSystems.h"
#include "game/economy/offline/OfflineSystem.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/ReturnPopups.h"

namespace Quillmere {
namespace {

// How many of the deadlines `first`, `first + period`, ... lie before `end`.
std::int64_t CyclesBefore(std::int64_t end, std::int64_t first, std::int64_t period) {
    return first < end ? (end - first - 1) / period + 1 : 0;
}

// Moves the building's deadline past the absence. Each cycle is priced at the second in which it ended.
LargeNumber ReplayCycles(Entity building, BuildingProduceComponent& cycle, std::int64_t until) {
    const std::int64_t period = CycleMilliseconds(cycle);
    if (period == 0)
        return 0;
    const int boosterEnd = Data::Meta().DoubleIncomeActiveUntil.Value();
    const std::int64_t all = CyclesBefore(until, cycle.ProduceTimestamp, period);
    const std::int64_t doubled =
        std::min(CyclesBefore(boosterEnd * std::int64_t{1000}, cycle.ProduceTimestamp, period), all);
    cycle.ProduceTimestamp += all * period;

    const BuildingIncomeService& income = Service::BuildingIncomeService();
    return income.GetBuildingIncome(building, Saturate(boosterEnd - 1.0)) * static_cast<double>(doubled) +
           income.GetBuildingIncome(building, boosterEnd) * static_cast<double>(all - doubled);
}

bool HasLearnedToEarn() {
    const Meta& meta = Data::Meta();
    return meta.CurrentLevel.Value() != 1 ||
           std::ranges::count(meta.CompletedTutorials.Value(), "CollectGoldTutorial") > 0;
}

// The gold of a return popup that was still open when the game was closed.
void RestoreAdsIncome() {
    PlayerPrefsString& awaiting = Data::Battle().AwaitingOfflineIncome;
    if (awaiting.Value().empty())
        return;
    AddGoldCommand(LargeNumber::ParsePlayerPrefsString(awaiting.Value()).value_or(0), CurrencyPlacesNames::Offline)
        .Execute();
    awaiting.Set("");
}

// The popup needs a long absence, nothing but the main screen in its way, and buttons that can close it.
bool DeservesWelcome(Absence absence) {
    return RemoteConfigWrapper::OfflineMinutesToShowScreen() < absence.Minutes() &&
           Service::UiManager().ShownScreensCount() < 2 && !Data::Battle().UiButtons.UiButtonsDisabled;
}

} // namespace

void OfflineIncomeSystem::Init(World& world) {
    if (world.Any<GameLoadedComponent>())
        RestoreAdsIncome();
    OfflineSystem::Init(world);
}

void OfflineIncomeSystem::CatchUp(World& world, Absence absence) {
    Service::AnalyticsService().SendLevelReturnEvent(absence.Milliseconds());
    if (!HasLearnedToEarn())
        return;
    LargeNumber earned;
    for (auto [building, cycle] : world.Filter<BuildingProduceComponent, AutomatedProduceComponent>())
        earned += ReplayCycles(building, cycle, absence.Until);
    earned.Multiply(RemoteConfigWrapper::OfflineIncomeMultiplier());
    if (earned <= LargeNumber(0))
        return;
    if (DeservesWelcome(absence))
        Service::UiManager().Show<ReturnPopup>(Panels::ReturnScreen)->Setup(earned, absence.Milliseconds());
    else
        AddGoldCommand(earned, CurrencyPlacesNames::Offline).Execute();
}

void OfflineAttackSystem::CatchUp(World&, Absence absence) {
    Service::AttackService().DealDamageOver(static_cast<double>(absence.Seconds()));
}

} // namespace Quillmere
