/*
 * Carries out the wealth changes: Execute calls Apply, which alters the player's data and then
 * reports it through a global event or an analytics call. The level-up differs and sends its event
 * before it changes anything. The gold, hammer, crystal and card-giving commands also raise
 * NeedSave, so that the battle save takes in the change.
 */
#include "game/data/Commands.h"

#include "engine/ecs/World.h"
#include "game/components/RewardComponents.h"
#include "game/config/CardsConfig.h"
#include "game/data/Data.h"
#include "game/sdk/AnalyticsNames.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/TimestampService.h"

namespace Quillmere {
namespace {

double SignOf(CurrencyActionType actionType) {
    return actionType == CurrencyActionType::Increase ? 1 : -1;
}

} // namespace

void AddGoldCommand::Apply() {
    EmptyBattle& battle = Data::Battle().Empty;
    battle.MoneyCount.Set(battle.MoneyCount.Value() + _incomeAmount);
    battle.NeedSave = true;
    Service::GlobalEvent().Dispatch(
        GoldIncomeEvent{_incomeAmount, _reason.empty() ? ItemsSourcesNames::Cell : _reason});
}

void SoftChangeCommand::Apply() {
    PlayerPrefsLargeNumber& hammers = Data::Meta().HammersCount;
    const LargeNumber change = _amount * SignOf(_actionType);
    hammers.Set(hammers.Value() + change);
    Data::Battle().Empty.NeedSave = true;
    // The balance before is worked out backwards: 70 hammers after spending 30 gives 70 - (-30) =
    // 100.
    Service::GlobalEvent().Dispatch(SoftChangedEvent{hammers.Value() - change, _amount, _place, _actionType});
}

void HardChangeCommand::Apply() {
    PlayerPrefsInt& crystals = Data::Meta().Crystals.CrystalsCount;
    const int before = crystals.Value();
    // SignOf returns a double, so the sum cannot overflow an int before Saturate: 50 crystals less
    // 20 is 50 + 20 * -1 = 30.
    crystals.Set(Saturate(before + _amount * SignOf(_actionType)));
    Data::Battle().Empty.NeedSave = true;
    Service::GlobalEvent().Dispatch(HardChangedEvent{before, _amount, _place, _actionType});
}

void AddCardCommand::Apply() {
    const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(_cardId);
    if (!card) {
        Log::Error("Copies of an unknown card cannot be given: {}", _cardId);
        return;
    }
    CardsMeta& cards = Data::Meta().Cards;
    // UnlockCard renews the update time even for an unlocked card, hence the test.
    if (!cards.IsCardUnlocked(_cardId))
        cards.UnlockCard(_cardId);
    const int owned = cards.GetCardsCount(_cardId);
    cards.AddCards(_cardId, _count);
    Data::Battle().Empty.NeedSave = true;
    Service::AnalyticsService().SendItemAnalytics(_cardId, _count, owned, 1, _itemPlace, ItemTypes::Card,
                                                  _itemSourceType, NameOf(card->RarityType));
}

void IncreaseCardLevelCommand::Apply() {
    CardsMeta& cards = Data::Meta().Cards;
    // The command holds only a reference to the card's info, which must outlive it.
    const std::string& id = _config.Id;
    const int level = cards.GetCardLevel(id).Value();
    const auto now = static_cast<double>(Service::Timestamp().GetUtcMilliseconds());
    // Sent while the card still has its old time: IncreaseCardLevel stamps a new one, which would
    // bring UpdateTime, the milliseconds since the last change, down to almost nothing.
    Service::GlobalEvent().Dispatch(ItemUpgradeEvent{
        .UpgradeMethod = ItemsNames::Cards,
        .Currency = ItemsNames::Cards,
        .Id = id,
        .PrevLevel = level,
        .NewLevel = Saturate(level + 1.0),
        .Price = static_cast<double>(_cardsToNextLevel),
        .ItemType = ItemTypes::Card,
        .ItemId = id,
        .Rarity = std::string(NameOf(_config.RarityType)),
        .ActionCoord = "",
        .UpdateTime = Saturate(now - static_cast<double>(cards.GetLastUpdateTime(id))),
    });
    cards.AddCards(id, -_cardsToNextLevel);
    cards.IncreaseCardLevel(id);
}

void ActivateTimeSkipperCommand::Apply() {
    World* world = Data::Battle().Empty.World;
    // The throw leaves Result false, since Execute sets it only after Apply returns.
    if (!world)
        throw std::logic_error("A time skip needs a running battle");
    world->Create(TimeSkipperComponent{_time});
    // Minutes become seconds in the name, so 30 gives timeskip_1800; widening to 64 bits first
    // keeps the product from overflowing.
    Service::AnalyticsService().SendItemAnalytics(fmt::format("timeskip_{}", std::int64_t{_time} * 60), _time, 1, 1,
                                                  _source, ItemsNames::Booster, _sourceType, "");
}

} // namespace Quillmere
