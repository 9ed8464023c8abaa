/*
 * Turns game happenings into analytics reports by two routes. Chest, currency and upgrade news is
 * reported by listeners that run inside the dispatch of a global event, while portal boxes and
 * unit moves are reported from Update. Boxes are found by searching the world for destroyed
 * entities, whereas moves are first queued by a listener. Most reports carry a few numbers and a
 * JSON text of details through the analytics service; the currency reports call the publisher
 * SDK's tracking methods directly.
 */
#include "game/sdk/analytics/EventAnalyticsHandlers.h"

#include "engine/core/JsonWriter.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/UnitComponents.h"
#include "game/config/CardsConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/data/Data.h"
#include "game/economy/rewards/RewardData.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/sdk/analytics/ComponentOrDefault.h"
#include "game/sdk/analytics/ExtraData.h"
#include "publisher/Sdk.h"

namespace Quillmere {
namespace {

using Publisher::Sdk;

// The context is fetched when the report is sent, not when the event happened, which makes a
// difference for moves that waited in the queue.
void SendWithContext(std::string_view name, std::initializer_list<std::int64_t> numbers, std::string_view extra) {
    AnalyticsService& analytics = Service::AnalyticsService();
    analytics.SendTagEvent(name, numbers, analytics.GetContextJson(), extra);
}

std::int64_t SecondsOnField(const World& world, Entity item) {
    return Saturate<std::int64_t>(ComponentOrDefault<CollectTimeAnalyticsComponent>(world, item).SecondsFromCreation);
}

// The event holds its reward by reference, so the report has to be finished within the dispatch.
// Deferring it would need a copy of the reward.
void ReportChest(const World& world, const ChestOpenedEvent& opened) {
    const RewardData& reward = opened.Reward;
    const std::string source = ComponentOrDefault<ChestAnalyticsDataComponent>(world, opened.Entity).Source;
    const std::string chestId = ComponentOrDefault<ChestRewardComponent>(world, opened.Entity).ChestId;
    const std::int64_t openTime = SecondsOnField(world, opened.Entity);
    JsonWriter extra;
    extra.BeginObject()
        .Field("source", source)
        .Field("item_id", GetChestAnalyticsId(chestId, ""))
        .Field("open_time", openTime)
        .Field("gold", reward.Soft.Value())
        .Field("hammers", std::floor(reward.Hammer.Value()));
    // Each configured card found in the reward adds a field named by its id, in the order of the
    // config. Cards without an entry in the reward add nothing.
    for (const CardInfo& card : Data::Configs().CardsConfig->AllCards())
        if (const int* count = reward.Cards.Find(card.Id))
            extra.Field(card.Id, *count);
    Log::Info("SendOpenChestEvent {} {} {}", reward.ChestVisualId, source, openTime);
    SendWithContext(EventNames::OpenChest, {Data::Meta().GateNumber.Value(), 0}, extra.EndObject().Text());
}

// The amount is passed on as it came, so the direction of the change shows only in which method is
// called. Whatever is not a decrease counts as income.
void ReportCrystals(const HardChangedEvent& change) {
    const std::string context = Service::AnalyticsService().GetContextJson();
    if (change.ActionType == CurrencyActionType::Decrease)
        Sdk::Current().trackHardOutcome(change.Amount, change.Total, change.Place, context);
    else
        Sdk::Current().trackHardIncome(change.Amount, change.Total, change.Place, context);
}

// A value beyond int, such as 3000000000 against the limit of 2147483647, is logged but does not
// stop the report.
int ToReportedInteger(LargeNumber number) {
    if (number.Value() > std::numeric_limits<int>::max() || number.Value() < std::numeric_limits<int>::min())
        Log::Warning("Possible int overflow in soft changed analytics");
    return Saturate(number.Value());
}

void ReportHammers(const SoftChangedEvent& change) {
    const int amount = ToReportedInteger(change.Amount);
    const int total = ToReportedInteger(change.Total);
    // The writer arrives with its object still open, so amount and total join the context's own
    // members. The object has to be closed before its text is taken.
    JsonWriter context = Service::AnalyticsService().GetContextData();
    context.Field("amount", amount).Field("total", total).EndObject();
    if (change.ActionType == CurrencyActionType::Decrease)
        Sdk::Current().trackSoftOutcome(amount, total, change.Place, context.Text());
    else
        Sdk::Current().trackSoftIncome(amount, total, change.Place, context.Text());
}

void ReportUpgrade(const ItemUpgradeEvent& upgrade) {
    const UpgradeItemExtraData extra{.UpgradeTime = static_cast<float>(upgrade.UpdateTime),
                                     .Currency = upgrade.Currency,
                                     .UpgradeMethod = upgrade.UpgradeMethod,
                                     .Price = upgrade.Price,
                                     .ItemType = upgrade.ItemType,
                                     .ItemId = upgrade.ItemId,
                                     .Rarity = upgrade.Rarity,
                                     .ActionCoord = upgrade.ActionCoord};
    // Here the upgrade's Id goes where SendWithContext puts the context JSON.
    Service::AnalyticsService().SendTagEvent(EventNames::ItemUpgrade,
                                             {Data::Meta().GateNumber.Value(), upgrade.PrevLevel, upgrade.NewLevel},
                                             upgrade.Id, extra.ToString());
}

} // namespace

void PortalAnalyticsHandler::Update(World& world) {
    // Nothing here marks a box as reported, so a destroyed box must be gone before the next
    // Update, or it would be sent again. Boxes whose destruction comes from a save are left out.
    for (auto [box, gave] :
         world.Filter<PortalBoxAnalyticsComponent, DestroyedComponent>(Without<DestroyedFromSaveComponent>)) {
        // A box can also be destroyed without having been opened, and that is not reported.
        if (!ComponentOrDefault<PortalRewardBoxComponent>(world, box).Opened)
            continue;
        const PortalBoxExtraData extra{.UnitCount = gave.UnitCount,
                                       .UnitLevel = gave.UnitLevel,
                                       .Golds = gave.Gold.Value(),
                                       .Hammers = gave.Hammers.Value(),
                                       .ItemType = gave.ItemType,
                                       .ItemId = gave.ItemId,
                                       .OpenTime = SecondsOnField(world, box)};
        Log::Info("Send event: open_portal_box");
        SendWithContext(EventNames::OpenBox, {Data::Meta().GateNumber.Value(), gave.GenerationTime}, extra.ToString());
    }
}

void OpenChestAnalyticsHandler::Init(World& world) {
    // The lambda keeps a reference to the world, which therefore has to outlive the subscription.
    // Passing this ties the listener's life to the handler.
    Service::GlobalEvent().AddListener<ChestOpenedEvent>(
        {this, [&world](const ChestOpenedEvent& opened) { ReportChest(world, opened); }});
}

void UnitMoveAnalyticsHandler::Init(World&) {
    // The event lives for one dispatch only, so the queue keeps a copy.
    Service::GlobalEvent().AddListener<UnitMovedEvent>(
        {this, [this](const UnitMovedEvent& moved) { _eventsToSend.push_back(moved); }});
}

void UnitMoveAnalyticsHandler::Update(World& world) {
    // The queue is swapped for an empty one before the loop. A move that is announced while
    // reports go out lands in the new queue and waits for the next Update, without disturbing the
    // iteration.
    for (const UnitMovedEvent& moved : std::exchange(_eventsToSend, {})) {
        const Entity unit = moved.MovedUnitEntity;
        if (world.Has<BombComponent>(unit))
            continue;
        // The position, id and level are read now, so they describe the unit after the frame's
        // changes and not at the moment of the event.
        const Vector2Int cell = ComponentOrDefault<PositionComponent>(world, unit).Position;
        const UnitMoveExtraData extra{.UnitId = ComponentOrDefault<IdComponent>(world, unit).Id,
                                      .ActionCoord = Service::AnalyticsService().GetFieldPointViewportPos(cell),
                                      .Purporse = moved.Purpose};
        SendWithContext(EventNames::UnitMove, {ComponentOrDefault<LevelComponent>(world, unit).Level, 0, 0, 0},
                        extra.ToString());
    }
}

void HardCurrencyAnalyticsHandler::Init(World&) {
    // The reporting function needs nothing from the handler; this is passed only as the listener's
    // owner.
    Service::GlobalEvent().AddListener<HardChangedEvent>({this, &ReportCrystals});
}

void SoftCurrencyAnalyticsHandler::Init(World&) {
    Service::GlobalEvent().AddListener<SoftChangedEvent>({this, &ReportHammers});
}

void UpgradeItemAnalyticsHandler::Init(World&) {
    Service::GlobalEvent().AddListener<ItemUpgradeEvent>({this, &ReportUpgrade});
}

} // namespace Quillmere
