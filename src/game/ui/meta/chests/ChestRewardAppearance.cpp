/*
 * Fills the summary of a chest from a table with one row for each rarity. OnInit sets the headers,
 * which don't depend on the reward, and Setup sums the copies for each row and hides the rows that
 * come to nothing.
 */
#include "game/ui/meta/chests/ChestRewardAppearance.h"

#include "game/config/CardsConfig.h"
#include "game/data/Data.h"
#include "game/economy/rewards/RewardData.h"

namespace Quillmere {
namespace {

struct RarityRow {
    RarityType Rarity;
    std::string_view Root;
    std::string_view Count;
    std::string_view Header;
    std::string_view HeaderKey;
};

// The element names have to match the template letter for letter. They don't follow one pattern
// ("CommonCardText" but "RareCardsText"), so they are written out and not built from the rarity.
constexpr RarityRow Rows[] = {
    {RarityType::Common, "CommonCardRoot", "CommonCardText", "CommonCardHeader",
     "UI.Bank.ChestDescription.CommonCards"},
    {RarityType::Rare, "RareCardRoot", "RareCardsText", "RareCardsHeader", "UI.Bank.ChestDescription.RareCards"},
    {RarityType::Epic, "EpicCardRoot", "EpicCardText", "EpicCardHeader", "UI.Bank.ChestDescription.EpicCards"},
    {RarityType::Mythic, "LegendaryCardRoot", "LegendaryCardText", "LegendaryCardHeader",
     "UI.Bank.ChestDescription.LegendaryCards"},
};

// Adds up copies, not different cards: two rare cards with 3 and 5 copies give 8. Ids that the
// configuration doesn't know are left out.
std::int64_t CountCards(const RewardData& reward, RarityType rarity) {
    std::int64_t sum = 0;
    for (const auto& [id, count] : reward.Cards)
        if (const CardInfo* card = Data::Configs().CardsConfig->GetCardInfoById(id); card && card->RarityType == rarity)
            sum += count;
    return sum;
}

} // namespace

void ChestRewardAppearance::OnInit() {
    Localise("HammersHeader", "UI.Bank.ChestDescription.Hammers");
    for (const RarityRow& row : Rows)
        Localise(row.Header, row.HeaderKey);
}

void ChestRewardAppearance::Setup(const RewardData& rewardData) const {
    for (const RarityRow& row : Rows) {
        const std::int64_t count = CountCards(rewardData, row.Rarity);
        Bind<GameObjectBind>(row.Root).SetActive(count > 0);
        Bind<LabelBind>(row.Count).SetText(fmt::to_string(count));
    }
    Bind<LabelBind>("HammersText").SetText(rewardData.Hammer.ToString());
}

} // namespace Quillmere
