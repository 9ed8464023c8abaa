/*
 * Works out the gold of a building from its configuration, its local level, the battle's perks and
 * the player's cards. GetBaseBuildingIncome is the core: a rate per second times a span of
 * seconds. A cycle's payment feeds the building's whole period into it and then applies the
 * booster, while the sums over automated buildings feed in any span and leave the booster out. The
 * service keeps no state, so a new level, perk or card counts from the next call on.
 */
#include "game/economy/income/BuildingIncomeService.h"

#include "game/components/BuildingComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/config/CardsConfig.h"
#include "game/config/PerksConfig.h"
#include "game/data/Data.h"
#include "game/data/PerkContainer.h"
#include "game/economy/ValueTypeService.h"
#include "game/economy/income/DoubleIncomeService.h"
#include "game/level/BattleWorld.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

const std::string& IdOf(Entity building) {
    return BattleWorld().Get<IdComponent>(building).Id;
}

int LocalLevelOf(Entity building) {
    return BattleWorld().Get<BuildingComponent>(building).LocalLevel.Value();
}

// A building without settings counts as order 0, so it keeps the plain base timer and gets no
// extra hammers for distance.
int OrderOf(const World& world, Entity building) {
    const auto* settings = world.TryGet<BuildingIncomeSettingsComponent>(building);
    return settings ? settings->BuildingDistanceFromTentOrder : 0;
}

// An unknown building earns nothing.
const BuildingIncomeData& IncomeOf(Entity building) {
    // Static, because the function returns a reference that must outlive the call.
    static const BuildingIncomeData Nothing;
    const BuildingConfigData* data = Data::Configs().BuildingConfig->GetBuildingData(IdOf(building));
    return data ? data->Income : Nothing;
}

// Producing picks the buildings: the cycle component leaves out those whose first cycle has not
// begun, the settings component does not.
template <class Producing>
LargeNumber SumOverAutomated(const BuildingIncomeService& service, double seconds) {
    LargeNumber sum;
    for (const Entity building : BattleWorld().Filter<Producing, AutomatedProduceComponent>().Entities())
        sum += service.GetBaseBuildingIncome(building, seconds);
    return sum;
}

} // namespace

// Level and time enter linearly. With A = 2, B = 3, level 5 and every multiplier at 1, the rate is
// 2 * 5 + 3 = 13, so 10 seconds bring 130.
LargeNumber BuildingIncomeService::GetBaseBuildingIncome(Entity building, double secondsPassed) const {
    const std::string& id = IdOf(building);
    const BuildingIncomeData& income = IncomeOf(building);
    const int level = LocalLevelOf(building);
    const double perks = Data::Battle().PerkContainer.GetValue(PerkType::IncomeBoost);
    // The building's id is also the id of its card. The card's level comes from the meta data and
    // is separate from the local level used for upgrades.
    const double card = GetBuildingGlobalIncomeMultiplier(id, Data::Meta().Cards.GetCardLevel(id).Value());
    const double upgrades = Data::Configs().BuildingConfig->GetUpgradeIncomeMultiplier(id, level);
    const double base = income.BaseIncomeCoefficientA * level + income.BaseIncomeCoefficientB;
    return base * (GetPerkCardMultiplier() * (perks * (card * upgrades * secondsPassed)));
}

// Pays for the configured period, not for the time the cycle really took, so a building that runs
// faster earns the same gold per cycle. The timestamp only decides whether the booster counts.
LargeNumber BuildingIncomeService::GetBuildingIncome(Entity building, int timestampSeconds) const {
    return GetBaseBuildingIncome(building, GetBuildingIncomePeriod(BattleWorld(), building)) *
           GetDoubleIncomeMultiplier(timestampSeconds);
}

LargeNumber BuildingIncomeService::GetBuildingIncome(Entity building) const {
    return GetBuildingIncome(building, Service::Timestamp().GetUtcSeconds());
}

double BuildingIncomeService::GetBuildingIncomePeriod(const World& world, Entity building) const {
    const BuildingIncomeData& income = IncomeOf(building);
    double distanceFactor = 1;
    for (int step = OrderOf(world, building); step > 0; --step)
        distanceFactor *= income.BaseIncomeTimerBuildingMultiplier;
    return distanceFactor * income.BaseIncomeTimer;
}

int BuildingIncomeService::GetDoubleIncomeMultiplier(int timestampSeconds) const {
    const DoubleIncomeService& booster = Service::DoubleIncome();
    return booster.IsDoubleIncomeActive(timestampSeconds) ? booster.GetDoubleIncomeMultiplier() : 1;
}

double BuildingIncomeService::GetBuildingGlobalIncomeMultiplier(std::string_view id, int globalLevel) const {
    const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id);
    // A card that is unknown or not owned gives the neutral factor 1, whatever level was passed.
    return card && card->IsOwned() ? card->GetLevelDataForLevel(globalLevel).ParametrValue : 1;
}

double BuildingIncomeService::GetPerkCardMultiplier() const {
    return Data::Configs().CardsConfig->GetUnlockedValue(PerkCards::CardGoldBuildings).value_or(1);
}

// Walks down from the current level and takes the first bonus that differs from 1. If only levels
// 5 and 10 carry one, a building at level 12 gets that of level 10. The small tolerance keeps a
// rounded 1 from passing as a bonus.
double BuildingIncomeService::GetLastRoundMultiplier(Entity building) const {
    for (int level = LocalLevelOf(building); level >= 1; --level)
        if (const double bonus = Data::Configs().BuildingConfig->GetFinalMultiplier(IdOf(building), level);
            std::abs(bonus - 1) > 0.0001)
            return bonus;
    return 1;
}

// With a multiplier of 4, band 9 and order 1 this is sqrt(36) * 2 = 12. The result is at least 1,
// even where the formula rounds to 0.
int BuildingIncomeService::GetHammerAmount(Entity building) const {
    const int band = Data::Configs().BuildingConfig->GetBuildingLevel(IdOf(building), LocalLevelOf(building));
    const double hammers =
        std::sqrt(IncomeOf(building).HammersPerUpgradeMultiplier * band) * (OrderOf(BattleWorld(), building) + 1);
    return std::max(Service::ValueTypeService().RoundValue(hammers), 1);
}

LargeNumber BuildingIncomeService::GetBuildingsIncome(std::int64_t secondsPassed) const {
    return SumOverAutomated<BuildingProduceComponent>(*this, static_cast<double>(secondsPassed));
}

LargeNumber BuildingIncomeService::GetSoftPassiveIncome(float time) const {
    return SumOverAutomated<BuildingIncomeSettingsComponent>(*this, time);
}

} // namespace Quillmere
