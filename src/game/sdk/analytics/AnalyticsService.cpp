/*
 * Gathers the state of the game into JSON and hands it to the publisher's SDK. Many reports draw
 * on two snapshots: the context from GetContextData and the inventory from GetInventarioData. Both
 * read Data, the services and the battle's world at the moment of the call, so a report has to be
 * sent before the state it describes changes. Tag events leave through SendTagEvent, while the
 * other reports call the SDK themselves. Without a world, what the snapshots read from it is empty
 * or zero, but a kill report needs one.
 */
#include "game/sdk/analytics/AnalyticsService.h"

#include "engine/core/JsonWriter.h"
#include "engine/ecs/World.h"
#include "engine/scene/Camera.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/FortuneWheelConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "game/economy/offers/OffersService.h"
#include "game/field/units/UnitService.h"
#include "game/field/units/UnitShopService.h"
#include "game/sdk/analytics/ComponentOrDefault.h"
#include "game/sdk/analytics/ExtraData.h"
#include "game/services/TimestampService.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

using Publisher::Sdk;

std::string Tag() {
    return std::to_string(Data::Meta().CurrentLevel.Value());
}

int Gate() {
    return Data::Meta().GateNumber.Value();
}

// The fade after a win still takes taps, and they are reported when there is no world any more.
World* CurrentWorld() {
    return Data::Battle().Empty.World;
}

// Halves go up: an eighth is "0.13".
std::string WithTwoDecimals(float share) {
    return fmt::format("{:.2f}", std::round(share * 100) / 100);
}

std::string TimeSkipId(std::int64_t minutes) {
    // Takes minutes but names the skip by its seconds, so 30 minutes give "timeskip_1800". The
    // wheel's prize and the used booster both get their id here, which keeps the two reports
    // matching.
    return fmt::format("timeskip_{}", minutes * 60);
}

OrderedMap<std::string, BuildingData> DescribeBuildings(World& world) {
    OrderedMap<std::string, BuildingData> buildings;
    for (auto [entity, building] : world.Filter<BuildingComponent>()) {
        const std::string id = ComponentOrDefault<IdComponent>(world, entity).Id;
        const int level = building.LocalLevel.Value();
        // The first building found with an id stands for all of that id, and the id "tower" is
        // left out. The last of the three values is true just for an owned building above level 1:
        // level 1 gives false, and so does an unowned level 3.
        if (id != "tower" && !buildings.Contains(id))
            buildings[id] = {level, building.Owned, building.Owned && level > 1};
    }
    return buildings;
}

OrderedMap<std::string, CardsData> DescribeCards() {
    const CardsMeta& owned = Data::Meta().Cards;
    OrderedMap<std::string, CardsData> cards;
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards()) {
        const int level = owned.GetCardLevel(card.Id).Value();
        // The price listed is that of the next level: a card at level 2 gets the CostCards of
        // level 3. Adding 1.0 makes the sum a double, so it cannot overflow an int before it
        // reaches Saturate.
        cards[card.Id] = {level, owned.GetCardsCount(card.Id),
                          card.GetLevelDataForLevel(Saturate(level + 1.0)).CostCards,
                          std::string(NameOf(card.RarityType))};
    }
    return cards;
}

WarriorData DescribeWarriors(World& world) {
    // The map keeps its levels sorted, and Levels and Count are filled side by side, so equal
    // places belong together: warriors of levels 3, 1 and 3 give Levels 1, 3 and Count 1, 2.
    std::map<int, int> countByLevel;
    for (const Entity warrior : world.Filter<ShapeshifterComponent>().Entities())
        ++countByLevel[ComponentOrDefault<LevelComponent>(world, warrior).Level];
    WarriorData warriors;
    for (const auto& [level, count] : countByLevel) {
        warriors.Levels.push_back(level);
        warriors.Count.push_back(count);
    }
    return warriors;
}

// The id is owned text, because a time skip's id is built at run time. Type is a view and needs
// text that outlives the prize, which the literals in DescribePrize do.
struct WheelPrize {
    std::string Id;
    std::string_view Type;
    double Amount = 0;
};

WheelPrize DescribePrize(const FortuneWheelSlot& slot) {
    const double value = slot.Value1;
    switch (slot.SlotType()) {
    case FortuneWheelSlotType::Gems:
        return {"crystalls", "hard", value};
    case FortuneWheelSlotType::Warrior:
        return {"warrior", "warrior", 1};
    case FortuneWheelSlotType::Hammers:
        return {"hammers", "soft", value};
    // Value2 goes to the passive income service and Value1 multiplies what comes back, so an
    // income of 50 with a Value1 of 3 is reported as 150 gold.
    case FortuneWheelSlotType::Soft:
        return {"gold", "gold",
                Service::BuildingIncomeService().GetSoftPassiveIncome(static_cast<float>(slot.Value2)).Value() * value};
    case FortuneWheelSlotType::TimeSkipper:
        return {TimeSkipId(slot.Value1), "boosters", value};
    default:
        return {};
    }
}

} // namespace

void AnalyticsService::SendLevelStartedEvent() {
    Sdk::Current().trackLevelStarted(Tag(), Gate(), 0, GetContextJson(), 0, GetInventarioData().ToString());
}

void AnalyticsService::SendLevelCompleted() {
    // The writer comes back with its object open, so the fields below join the context's own, and
    // EndObject may be called just once, at the end.
    JsonWriter context = GetContextData();
    // Without a world or its level clock, the four times are left out altogether instead of being
    // sent as 0. The clock must still hold the stage's times: CollectTimeAnalyticsHandler sets
    // them to zero once the gate's reward is claimed.
    if (const auto* time = CurrentWorld() ? CurrentWorld()->TryGetFirst<LevelTimeAnalyticsComponent>() : nullptr) {
        context.Field("time_game", Saturate(time->TimeGame))
            .Field("time_overall", Saturate(time->TimeOverall))
            .Field("double_income_time", Saturate(time->DoubleIncomeTime))
            .Field("buffer_time", Saturate(time->BufferTime));
    }
    const UnitShopService& shop = Service::UnitShopService();
    context.Field("unit_curr_lvl", shop.GetCurrentShopWarriorLevel())
        .Field("unit_lvl_progress", WithTwoDecimals(shop.GetUnitLevelProgress()));
    Sdk::Current().trackLevelCompleted(Tag(), Gate(), 0, context.EndObject().Text(), 0, GetInventarioData().ToString());
}

void AnalyticsService::SendAreaStartedEvent(std::int64_t time) {
    SendAreaEvent(EventNames::AreaStarted, time);
}

void AnalyticsService::SendAreaCompletedEvent(std::int64_t time) {
    SendAreaEvent(EventNames::AreaCompleted, time);
}

void AnalyticsService::SendAreaEvent(Text name, std::int64_t startTime) {
    // Both times are in milliseconds, and the division drops the rest: a start at 10,000 and a
    // clock at 75,900 give 65 seconds.
    const std::int64_t seconds = (Service::Timestamp().GetUtcMilliseconds() - startTime) / 1000;
    SendTagEvent(name, {Gate(), 0, seconds}, GetContextJson(), GetInventarioData().ToString());
}

void AnalyticsService::SendLevelReturnEvent(std::int64_t time) {
    SendTagEvent(EventNames::LevelReturned, {Gate(), time / 1000}, GetContextJson(), GetInventarioData().ToString());
}

void AnalyticsService::SendEnemyDieEvent(Entity entity) {
    SendKillEvent(entity, "Unit");
}

void AnalyticsService::SendBuildingDieEvent(Entity entity) {
    SendKillEvent(entity, "Building");
}

void AnalyticsService::SendFrontierDieEvent(Entity entity) {
    SendKillEvent(entity, "Frontier");
}

void AnalyticsService::SendKillEvent(Entity entity, Text type) {
    // A battle world has to exist at this point, as the report is read from it. Components the
    // entity has already lost read as defaults, so a late call loses the real figures.
    const World& world = *CurrentWorld();
    const auto damage = ComponentOrDefault<DamageAnalyticsComponent>(world, entity);
    const int level = ComponentOrDefault<LevelComponent>(world, entity).Level;
    EnemyExtraData kill{.SecondsToKill = damage.SecondToKill,
                        .EnemyType = std::string(type),
                        .Archercs = damage.ArchersCount,
                        .DeathSource = damage.DamageSource.empty() ? ExtraText() : damage.DamageSource,
                        .WarriorMaxLevel = Service::UnitService().GetMaxWarriorLevel(),
                        .ActionCoords =
                            GetFieldPointViewportPos(ComponentOrDefault<PositionComponent>(world, entity).Position),
                        .SpawnLevel = ComponentOrDefault<InitialLevelAnalyticsComponent>(world, entity).Level,
                        .AttackLevel = level,
                        .BuffedPersons = damage.Buffed};
    // The map is keyed by the warrior's number, and AnalyticsUpdateSystem does not empty it
    // between runs. The list can therefore be longer than AttackersCount, which holds only the
    // attackers of the last run.
    for (const auto& [warrior, warriorLevel] : damage.WarriorsLevels)
        kill.WarriorsLevels.push_back(warriorLevel);
    // The first number is the victim's level, not the gate as in many other tag events, and the
    // event's data is its id instead of the context.
    SendTagEvent(EventNames::EnemyKill, {level, 0, damage.AttackersCount},
                 ComponentOrDefault<IdComponent>(world, entity).Id, kill.ToString());
}

void AnalyticsService::SendClick(Text screen, Text element) {
    // An empty screen also drops the colon: "Shop" and "Buy" give "Shop:Buy", while an empty
    // screen and "Buy" give "Buy".
    Sdk::Current().trackEvent(EventNames::Click, fmt::format("{}{}{}", screen, screen.empty() ? "" : ":", element));
}

void AnalyticsService::SendScreenEvent(Text screenName) {
    Sdk::Current().trackScreen(screenName);
}

void AnalyticsService::SendRewardedOffer(Text place) {
    Sdk::Current().trackRewardedOffer(place, "");
}

void AnalyticsService::SendInterstitialOffer(Text place) {
    Sdk::Current().trackInterstitialOffer(place, "");
}

void AnalyticsService::SendTutorialStepEvent(Text id, Text stepData) {
    if (stepData.empty())
        return;
    Log::Info("SendTutorialStepEvent {} {}", id, stepData);
    Sdk::Current().trackTutorialStep(id, stepData);
}

void AnalyticsService::SendTutorialComplete() {
    Sdk::Current().trackTutorialCompleted();
}

void AnalyticsService::SendOutcomeGold(double remain, double difference, Text itemType, Text itemId, Text actionCoord) {
    JsonWriter extra;
    extra.BeginObject();
    WriteAmountAsText(extra, "difference", difference);
    WriteAmountAsText(extra, "remain", remain);
    extra.Field("item_type", itemType).Field("item_id", itemId).Field("action_coord", actionCoord).EndObject();
    SendTagEvent(EventNames::GoldOutcome, {Gate(), 0}, GetContextJson(), extra.Text());
}

void AnalyticsService::SendItemAnalytics(Text id, int amount, int owned, int level, Text source, Text itemType,
                                         SourceType sourceType, Text cardRarity) {
    Sdk::Current().trackItem(id, owned, sourceType, {source, itemType, id, std::to_string(amount), level, cardRarity});
}

void AnalyticsService::SendItemLossAnalytics(Text id, int amount, int ownedCount, int level, Text source, Text itemType,
                                             SourceType sourceType, Text rarity) {
    Sdk::Current().trackItemLoss(id, ownedCount, sourceType,
                                 {source, itemType, id, std::to_string(amount), level, rarity});
}

void AnalyticsService::SendItemLossAnalytics(Text id, LargeNumber amount, Text source, Text itemType,
                                             SourceType sourceType) {
    // A large amount goes out in the text form of GetPlayerPrefsString and is not narrowed to an
    // int. The owned count is fixed at 0, and no level or rarity is passed.
    Sdk::Current().trackItemLoss(id, 0, sourceType, {source, itemType, id, amount.GetPlayerPrefsString()});
}

void AnalyticsService::SendOfferEvent(Text eventName, Text id) {
    Sdk::Current().trackEvent(eventName, GetContextJson(),
                              Service::OffersService().GetOfferAnalyticsData(id, "real").ToString());
}

void AnalyticsService::SendOfferEvent(Text eventName, Text id, Text source, Text currency, Text price) {
    Sdk::Current().trackEvent(eventName, GetContextJson(),
                              Service::OffersService().GetOfferAnalyticsData(id, source, currency, price).ToString());
}

void AnalyticsService::SendOfferBuyEvent(Text id, Text source, Text currency, Text price) {
    SendOfferEvent("offer_buy", id, source, currency, price);
}

void AnalyticsService::SendTimeSkipperUsed(int minutes, int boxesSpawned, LargeNumber totalIncome, int enemiesKilled) {
    JsonWriter extra;
    extra.BeginObject()
        .Field("booster_type", "timeskip")
        .Field("item_id", TimeSkipId(minutes))
        .Field("gold_income", totalIncome.Value())
        .Field("enemies_killed", enemiesKilled)
        .Field("portal_boxes", boxesSpawned)
        .EndObject();
    SendTagEvent(EventNames::BoosterUsed, {Gate(), 0}, GetContextJson(), extra.Text());
}

void AnalyticsService::SendFortuneWheelSpin(bool isFreeSpin, const FortuneWheelSlot& reward, int spinsInRow) {
    const std::int64_t allSpins = RemoteConfigWrapper::FortuneWheelSpinTotalAmount();
    // Counts down, with the free spin above all the others. With a total of 5, the free spin is
    // reported as 6 of 6, and one made with 2 spins available as 3 of 6. The count is read as it
    // stands, so sending before or after lowering it changes the number by one.
    const std::int64_t spinsLeft = isFreeSpin ? allSpins : Data::Meta().FortuneWheel.AvailableSpinsCount.Value();
    const WheelPrize prize = DescribePrize(reward);
    JsonWriter extra;
    extra.BeginObject()
        .Field("max_spins", allSpins + 1)
        .Field("current_spin", spinsLeft + 1)
        .Field("item_type", prize.Type)
        .Field("item_id", prize.Id)
        .Field("amount", prize.Amount)
        .Field("seq", spinsInRow)
        .EndObject();
    Sdk::Current().trackEvent(EventNames::FortuneWheelSpin, GetContextJson(), extra.Text());
}

void AnalyticsService::SendBankOpenEvent(BankOpenReason reason) {
    SendTagEvent(EventNames::BankOpen, {static_cast<int>(reason), 0}, GetContextJson(), GetInventarioData().ToString());
}

void AnalyticsService::SendTagEvent(Text name, std::initializer_list<std::int64_t> numbers, Text data, Text extra) {
    Sdk::Current().trackTagEvent(name, Tag(), numbers, data, extra);
}

JsonWriter AnalyticsService::GetContextData() const {
    const Meta& meta = Data::Meta();
    const Battle& battle = Data::Battle();
    World* world = CurrentWorld();
    JsonWriter context;
    // true_lvl is the stored index plus one, so index 0 is sent as 1; the 64-bit one keeps the sum
    // from overflowing an int.
    context.BeginObject()
        .Field("area_version", "1.0")
        .Field("true_lvl", meta.CurrentLevelIndx.Value() + std::int64_t{1})
        .Field("enemies", battle.EnemyCount)
        .Field("enemies_left", Service::UnitService().GetEnemiesLeftCountOnStage())
        .Key("perks")
        .Array(battle.PerkContainer.ActivePerks())
        .Field("hammers", meta.HammersCount.Value().Value())
        .Field("gold", battle.Empty.MoneyCount.Value().Value())
        .Field("crystalls", meta.Crystals.CrystalsCount.Value())
        .Field("chests", battle.Empty.ChestCount)
        .Field("buildings", world ? world->Count<BuildingComponent>(Without<TowerComponent>) : 0)
        .Field("automated", world ? world->Count<BuildingComponent, AutomatedProduceComponent>() : 0);
    return context;
}

std::string AnalyticsService::GetContextJson() const {
    return GetContextData().EndObject().Text();
}

AnalyticsInventoryData AnalyticsService::GetInventarioData() const {
    // Cards come from the player's data and the configs, so they are listed even without a battle.
    // "Warrior" is entered with empty data first, so the key is there with or without a world.
    AnalyticsInventoryData inventory{.Cards = DescribeCards(), .Units = {{"Warrior", {}}}};
    if (World* world = CurrentWorld()) {
        inventory.Buildings = DescribeBuildings(*world);
        inventory.Units["Warrior"] = DescribeWarriors(*world);
    }
    return inventory;
}

std::pair<AnalyticsInventoryData, JsonWriter> AnalyticsService::GetCommonDataForEvents() const {
    return {GetInventarioData(), GetContextData()};
}

std::string AnalyticsService::GetFieldPointViewportPos(Vector2Int tile) const {
    // The axes swap: a cell's y runs along the world's x and its x along the world's z. Adding
    // half reaches the middle, so cell x 2, y 5 gives the point 5.5, 0, 2.5.
    return GetWorldPointViewportPos({static_cast<float>(tile.y) + 0.5f, 0, static_cast<float>(tile.x) + 0.5f});
}

std::string AnalyticsService::GetWorldPointViewportPos(Vector3 point) const {
    const Vector3 viewport = Data::Battle().Empty.MainCamera->WorldToViewportPoint(point);
    return fmt::format("{},{}", viewport.x, viewport.y);
}

} // namespace Quillmere
