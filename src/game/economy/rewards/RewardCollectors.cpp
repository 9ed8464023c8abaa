/*
 * Maps a field reward to the way it is granted. FindRewardCollector picks a constant entry by the
 * reward's component; the caller flies the entry's icon, if it has one, and calls its GiveReward,
 * which turns the component's amount into a currency command. Chests take a longer path through
 * GiveChest, which creates the contents, shows them where a screen is wanted, grants them piece by
 * piece and announces the opening.
 */
#include "game/economy/rewards/RewardCollectors.h"

#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/ChestsConfig.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/data/PerkContainer.h"
#include "game/economy/chests/ChestService.h"
#include "game/economy/rewards/RewardData.h"
#include "game/sdk/LumoraService.h"
#include "game/services/GlobalEventDispatcher.h"
#include "game/services/GlobalEvents.h"
#include "game/services/pool/PoolItemType.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/MainScreen.h"
#include "game/ui/meta/chests/RewardChestScreen.h"

namespace Quillmere {
namespace {

// Empty when no origin was recorded. The view can point into the component, so it is to be used
// before the component goes.
std::string_view SourceOf(const World& world, Entity reward) {
    const auto* origin = world.TryGet<ItemSourceAnalyticsComponent>(reward);
    return origin ? origin->Source : std::string_view();
}

void GiveGold(World& world, Entity reward) {
    AddGoldCommand(world.Get<GoldRewardComponent>(reward).Amount, SourceOf(world, reward)).Execute();
}

void GiveHammers(World& world, Entity reward) {
    SoftChangeCommand(world.Get<HammersRewardComponent>(reward).Amount, SourceOf(world, reward),
                      CurrencyActionType::Increase)
        .Execute();
}

void GiveCrystals(World& world, Entity reward) {
    HardChangeCommand(world.Get<CrystalsRewardComponent>(reward).Amount, SourceOf(world, reward),
                      CurrencyActionType::Increase)
        .Execute();
}

void GiveChest(World& world, Entity chest) {
    ++Data::Battle().Empty.ChestCount;
    // Created once: the screen, the commands and the event all work from this one result, so the
    // player gets what is shown.
    const RewardData reward =
        Service::ChestService().CreateRewardFromChest(world.Get<ChestRewardComponent>(chest).ChestId, chest);

    // The others come with a screen of their own, or want none.
    if (!world.HasAny<GatesComponent, BuildingComponent, BankChestComponent, CheatChestMarker>(chest))
        Service::UiManager()
            .Show<RewardChestScreen>(Panels::RewardScreen)
            ->Setup(reward, false, LumoraService::InterstitialFieldChest, false);

    // A chest without analytics data gets a default set here, so that the commands below have an
    // origin to read.
    const auto& origin = world.GetOrAdd<ChestAnalyticsDataComponent>(chest);
    // Empty parts are skipped, so a chest without gold or hammers runs no command for a change of
    // zero.
    if (reward.Soft > LargeNumber(0))
        AddGoldCommand(reward.Soft, origin.CurrencyIncomePlace).Execute();
    if (reward.Hammer > LargeNumber(0))
        SoftChangeCommand(reward.Hammer, origin.CurrencyIncomePlace, CurrencyActionType::Increase).Execute();
    for (const auto& [id, count] : reward.Cards)
        AddCardCommand(id, count, origin.ItemSource, origin.ItemSourceType).Execute();
    for (const std::string& perk : reward.Perks)
        Data::Battle().PerkContainer.AddPerk(perk);
    // Comes last, so that listeners find the contents already granted.
    Service::GlobalEvent().Dispatch(ChestOpenedEvent{reward, chest});
}

// A pickup of an unknown id is kept rather than spent on nothing. Gates and buildings cannot wait for their chests.
bool CanOpenChest(const World& world, Entity chest) {
    const std::string& id = world.Get<ChestRewardComponent>(chest).ChestId;
    // Refuses only a chest that would vanish on claiming and whose id is neither a random type nor
    // found in ChestsConfig.
    return !world.Get<FieldRewardComponent>(chest).DestroyEntityOnClaim ||
           Service::ChestService().IsRandomChestType(id) || Data::Configs().ChestsConfig->GetChestReward(id);
}

// The counter is a pointer to a member function, called on the shown screen only when an icon
// flies.
constexpr RewardCollector GoldRewardCollector{GiveGold, PoolItemType::EnemyReward, &MainScreen::MoneyCounterTransform};
constexpr RewardCollector HammersRewardCollector{GiveHammers, PoolItemType::HammerReward,
                                                 &MainScreen::HammerCounterTransform};
constexpr RewardCollector CrystalRewardCollector{GiveCrystals, PoolItemType::CrystalReward,
                                                 &MainScreen::CrystalCounterTransform};
// FlyTarget stays null, which makes FlyToCounter return early.
constexpr RewardCollector ChestRewardCollector{.GiveReward = GiveChest, .PreventInterstitial = true};

} // namespace

const RewardCollector* FindRewardCollector(const World& world, Entity reward) {
    // The first match wins: an entity holding both gold and a chest is granted as gold alone.
    if (world.Has<GoldRewardComponent>(reward))
        return &GoldRewardCollector;
    if (world.Has<HammersRewardComponent>(reward))
        return &HammersRewardCollector;
    if (world.Has<CrystalsRewardComponent>(reward))
        return &CrystalRewardCollector;
    if (world.Has<ChestRewardComponent>(reward))
        return CanOpenChest(world, reward) ? &ChestRewardCollector : nullptr;
    Log::Error("Unknown reward type");
    return nullptr;
}

} // namespace Quillmere
