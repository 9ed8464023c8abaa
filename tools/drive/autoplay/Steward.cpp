#include "drive/autoplay/Steward.h"

#include "game/combat/gates/GatesService.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/BuildingConfig.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/level/BattleWorld.h"
#include "game/ui/meta/cards/CardProgress.h"

namespace Drive {
namespace {

using namespace Quillmere;

// An upgrade that adds less than this share of the income is not worth the walk.
constexpr double NegligibleGain = 0.012;
// An upgrade may cost a warrior's price for each such share that it adds to the income.
constexpr double GainWorthAWarrior = 0.05;
// One that pays for itself this soon comes before any warrior.
constexpr double QuickPaybackSeconds = 30;

double Gold() {
    return Data::Battle().Empty.MoneyCount.Value().Value();
}

double WarriorPrice() {
    return Data::Battle().Empty.WarriorCost.Value();
}

std::vector<Entity> Earners() {
    return BattleWorld().Filter<BuildingProduceComponent>(Without<FieldRewardComponent>).ToVector();
}

// In gold a second.
double IncomeOf(Entity building) {
    return Service::BuildingIncomeService().GetBaseBuildingIncome(building, 1).Value();
}

double Income() {
    double sum = 0;
    for (const Entity building : Earners())
        sum += IncomeOf(building);
    return sum;
}

struct Upgrade {
    Entity Building;
    double Price = 0;
    double Gain = 0;
};

Upgrade NextUpgradeOf(Entity building) {
    const BuildingConfig& config = *Data::Configs().BuildingConfig;
    const std::string& id = BattleWorld().Get<IdComponent>(building).Id;
    const int level = BattleWorld().Get<BuildingComponent>(building).LocalLevel.Value();
    const BuildingIncomeData& income = config.GetBuildingData(id)->Income;
    const auto yieldAt = [&](int at) {
        return (income.BaseIncomeCoefficientA * at + income.BaseIncomeCoefficientB) *
               config.GetUpgradeIncomeMultiplier(id, at);
    };
    // The bonus at a band's end is spread over the last steps towards it.
    const int steps = std::clamp(config.GetNextFinalMultiplierLevel(id, level) - level, 1, 4);
    return {building, config.GetBuildingLocalUpgradeCost(id, level + 1).Value(),
            IncomeOf(building) * (yieldAt(level + steps) / yieldAt(level) - 1) / steps};
}

// Empty when a warrior is the better bargain.
std::optional<Upgrade> WantedUpgrade() {
    if (!BattleWorld().Any<AttackerComponent>())
        return std::nullopt;
    const double income = Income();
    std::optional<Upgrade> best;
    for (const Entity building : Earners()) {
        const Upgrade next = NextUpgradeOf(building);
        const double share = next.Gain / income;
        const double fairPrice = std::max(WarriorPrice() * share / GainWorthAWarrior, next.Gain * QuickPaybackSeconds);
        if (share >= NegligibleGain && next.Price <= fairPrice &&
            (!best || next.Gain / next.Price > best->Gain / best->Price))
            best = next;
    }
    return best;
}

} // namespace

bool Steward::ClaimCapture() {
    World& world = BattleWorld();
    Entity won = world.First<BuildingComponent, FieldRewardComponent>();
    if (!won)
        won = world.First<CageComponent>(Without<HealthComponent, DestroyedComponent>);
    return won && PressOver(won, "ClaimBuildingRewardUi_Claim");
}

bool Steward::ClaimGates() {
    const Entity gates = Service::GatesService().GetCurrentGateEntity();
    return gates && BattleWorld().Get<GatesComponent>(gates).UnlockStage == GatesUnlockStage::RewardGiven &&
           Service::GatesService().CanOpenGates(gates) && PressOver(gates, "ClaimGatesRewardSubpanel_Claim");
}

bool Steward::Automate() {
    const World& world = BattleWorld();
    for (const Entity building : Earners()) {
        const int cardLevel = CardProgress(RequireCard(world.Get<IdComponent>(building).Id)).Level;
        if (!world.Has<AutomatedProduceComponent>(building) &&
            cardLevel >= world.Get<BuildingIncomeSettingsComponent>(building).AutomationLevel)
            return PressOver(building, "ProduceBuildingUi_Automate");
    }
    return false;
}

bool Steward::CollectIncome() {
    constexpr double NegligibleShare = 0.15;
    for (const Entity building : Earners())
        if (BattleWorld().Has<ConfirmRewardComponent>(building) && IncomeOf(building) > Income() * NegligibleShare)
            return PressOver(building, "ProduceBuildingUi_Income");
    return false;
}

bool Steward::Spend() {
    const std::optional<Upgrade> upgrade = WantedUpgrade();
    if (upgrade && Gold() >= upgrade->Price && PressOver(upgrade->Building, "ProduceBuildingUi_Upgrade"))
        return true;
    // Saving up for an upgrade does not hold back a warrior that is small change beside it.
    const bool isSaving = upgrade && Gold() < upgrade->Price && WarriorPrice() * 2 > upgrade->Price;
    return !isSaving && Gold() >= WarriorPrice() && _hand.Press("MainScreen_Warrior");
}

double Steward::SecondsToEarn(double gold) {
    const double missing = gold - Gold();
    return missing > 0 ? missing / Income() : 0;
}

double Steward::NextPrice() {
    const std::optional<Upgrade> upgrade = WantedUpgrade();
    return upgrade && WarriorPrice() * 2 > upgrade->Price ? upgrade->Price : WarriorPrice();
}

bool Steward::PressOver(Entity object, std::string_view buttonId) {
    const World& world = BattleWorld();
    return _hand.PressOver(world.Get<PositionComponent>(object).Position,
                           *world.Get<GameObjectComponent>(object).GameObject, buttonId);
}

} // namespace Drive
