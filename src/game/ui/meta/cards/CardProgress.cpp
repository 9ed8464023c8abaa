/*
 * Reads a card's level, copies and next costs into a CardProgress, and pays for a raise from it.
 * Those numbers are fixed when it is made, while HasHammers asks for the balance at each call, so
 * make a new one after the card changes.
 */
#include "game/ui/meta/cards/CardProgress.h"

#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/services/Locale.h"

#include <stdexcept>

namespace Quillmere {

const CardInfo& RequireCard(std::string_view id) {
    const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id);
    if (!card)
        throw std::out_of_range(fmt::format("There is no card \"{}\"", id));
    return *card;
}

// The costs are looked up with Level, so Level has to stay declared before them: a card at level 3
// gets the costs of level 4.
CardProgress::CardProgress(const CardInfo& card)
    : Card(card), Level(Data::Meta().Cards.GetCardLevel(card.Id).Value()),
      Copies(Data::Meta().Cards.GetCardsCount(card.Id)), CostCards(card.GetLevelDataForLevel(Level + 1).CostCards),
      CostHammers(card.GetLevelDataForLevel(Level + 1).CostBottles) {}

bool CardProgress::HasHammers() const {
    return Data::Meta().HammersCount.Value() >= LargeNumber(CostHammers);
}

CardProgress::UpgradeResult CardProgress::TryUpgrade() const {
    if (!IsAffordable())
        return UpgradeResult::NotAffordable;
    // Payment comes before the raise, so a refused payment leaves the level and the copies alone.
    // After a success this object still holds the old numbers.
    SoftChangeCommand payment(CostHammers, Card.Id, CurrencyActionType::Decrease);
    payment.Execute();
    if (!payment.Result())
        return UpgradeResult::NotPaid;
    IncreaseCardLevelCommand(Card, CostCards).Execute();
    return UpgradeResult::Raised;
}

std::string EffectValueText(const CardInfo& card, int level) {
    return Locale::GetLocalisedString(card.ValueFormat, card.GetFormattedValue(level));
}

std::string EffectGrowthText(const CardInfo& card, int level) {
    return fmt::format(R"({} <sprite=11> <color=#A5E046><font="MainSDF" material="MainSDF 22">{} </font>)",
                       EffectValueText(card, level), EffectValueText(card, level + 1));
}

} // namespace Quillmere
