/*
 * Checks the cards, perks, chests, bank, fortune wheel and offers of the loaded configs, both
 * their numbers and the ids by which they name one another. A rule takes a subject for its balance
 * document and checks entries under subjects named after them, so a problem points at the entry to
 * edit. The small Need helpers look an id up in another config, which puts a broken link at the
 * place that uses it. A failed check seldom stops a rule, so one run can show many problems.
 */
#include "content/check/Rules.h"
#include "content/check/TableRules.h"
#include "game/config/BankConfig.h"
#include "game/config/BuildingConfig.h"
#include "game/config/ChestTypesConfig.h"
#include "game/config/ChestVisualConfig.h"
#include "game/config/ChestsConfig.h"
#include "game/config/OfferConfig.h"
#include "game/config/OffersVisualConfig.h"
#include "game/config/PerksConfig.h"
#include "game/config/RemoteConfigWrapper.h"
#include "game/data/Data.h"

namespace Quillmere::Content {
namespace {

constexpr std::size_t WheelSlots = 8;
// The player's cards and offers are stored as "id:value;".
constexpr std::string_view StoredSeparators = ":;";

void NeedCard(const Subject& subject, std::string_view id) {
    subject.Require(Data::Configs().CardsConfig->GetCardInfoById(id), "there is no card \"{}\"", id);
}

// Either kind of chest will do here, one generated from a chest type or a fixed one from
// ChestsConfig.
void NeedChest(const Subject& subject, std::string_view id) {
    const Configs& configs = Data::Configs();
    subject.Require(configs.ChestTypesConfig->IsChestType(id) || configs.ChestsConfig->Chests.Contains(id),
                    "there is no chest \"{}\"", id);
}

void NeedChestLook(const Subject& subject, std::string_view id) {
    subject.Require(Data::Configs().ChestVisualConfig->ChestData.Contains(id), "there is no chest look \"{}\"", id);
}

void NeedBankIcon(const Subject& subject, std::string_view id) {
    subject.Require(Data::Configs().BankConfig->IconsConfig.Icons.Contains(id), "there is no bank icon \"{}\"", id);
}

// Both ends of the range are allowed. An enum can hold a number outside its named values, so the
// bounds are compared explicitly.
void CheckRarity(const Subject& subject, RarityType rarity) {
    subject.Require(rarity >= RarityType::Common && rarity <= RarityType::MaxRarity, "there is no rarity {}",
                    NameOf(rarity));
}

void CheckCard(const Subject& card, const CardInfo& info) {
    for (const auto& key : {info.Title, info.Description, info.EffectTitle, info.EffectDescription, info.ValueFormat})
        card.NeedText(key);
    card.NeedSprite(info.IconPath());
    CheckRarity(card, info.RarityType);
    CheckLevelTable(card, info.CardLevels, &CardLevelData::CostCards);
    // These two cards are held to a stricter minimum in the loop below, because their effect is
    // used as a divisor.
    const bool isDiscount =
        info.Id == PerkCards::CardWarriorPriceReduceGlobal || info.Id == PerkCards::CardWarriorPriceReduceFrontier;
    for (const CardLevelData& level : info.CardLevels) {
        // The library shows effects rounded.
        const double effect = level.ParametrValue;
        // 1 and 2 pass; 0 is too small, and 1.5 fails because its floor is 1.
        card.Require(effect >= 1 && effect == std::floor(effect),
                     "the effect of level {} must be a whole number of at least 1", level.Level);
        // An effect of 1 passes the check above but fails here for a discount: dividing a price by
        // 1 would leave it unchanged.
        card.Require(!isDiscount || effect > 1, "a discount divides, so level {} must be above 1", level.Level);
        // Level 1 may be free. From any other level a CostBottles of 0 or less is reported.
        card.Require(level.Level == 1 || level.CostBottles > 0, "level {} must cost hammers", level.Level);
    }
}

void CheckFixedChest(const Subject& chest, const ChestConfigData& data) {
    const Configs& configs = Data::Configs();
    NeedChestLook(chest, data.VisualId);
    // Ids of both kinds are accepted in the same places, as in NeedChest, so a shared id would not
    // tell which chest is meant.
    chest.Require(!configs.ChestTypesConfig->IsChestType(data.Id), "a chest type has the same id");
    // Returning here also protects the call to front() below, which is undefined on an empty list.
    if (!chest.Require(data.Variants.size() == 1, "a fixed chest must have exactly one variant"))
        return;
    for (const ChestConfigRewardData& reward : data.Variants.front().Rewards) {
        const std::string& type = reward.RewardType;
        // Currencies and buildings are given in numbers, so their Count must be positive. A perk
        // is not counted, and its Count is left unchecked. An unknown type is not counted either,
        // so it yields one problem and not two.
        const bool isCounted = type == ChestConfigRewardData::Soft || type == ChestConfigRewardData::Hammer ||
                               configs.BuildingConfig->IsBuilding(type);
        chest.Require(isCounted || configs.PerksConfig->GetPerkInfoById(type),
                      "\"{}\" is no currency, building or perk", type);
        chest.Require(!isCounted || reward.Count > 0, "the count of \"{}\" must be above 0", type);
    }
}

void CheckChestType(const Subject& chest, const ChestTypeData& data) {
    NeedChestLook(chest, data.ChestType);
    // A type that generates no cards needs only its look; its pool, chances and number ranges are
    // not examined.
    if (!data.ShouldGenerateCards())
        return;
    const auto& pools = Data::Configs().CardsConfig->CardPools;
    chest.Require(std::ranges::count(pools, data.CardsPool(), &CardPoolData::PoolId) > 0,
                  "there is no card pool \"{}\"", data.CardsPool());
    CheckChancesSumToOne(chest, data.CardRarities);
    for (const ChestCardRarity& share : data.CardRarities) {
        CheckRarity(chest, share.Rarity);
        // An improved card moves up one rarity, so the step is taken only below MaxRarity; past it
        // there would be no valid rarity to ask for.
        const bool canImprove = share.CardRarityImproveChance > 0 && share.Rarity < RarityType::MaxRarity;
        const auto improved = canImprove ? static_cast<RarityType>(static_cast<int>(share.Rarity) + 1) : share.Rarity;
        // A share with a chance to improve needs a number range for its own rarity and for the
        // next one up. Without that chance both entries are the same rarity, and the repeated
        // problem is kept only once.
        for (const RarityType rarity : {share.Rarity, improved})
            chest.Require(data.GetCardGroupNumberRage(rarity), "there is no number range for {}", NameOf(rarity));
    }
}

void CheckBankGoods(const Subject& bank, const BankConfigData& data) {
    for (const BankTimeSkipper& skip : data.TimeSkippers) {
        // The icon is reported under the section's name, because for a time skipper the icon is
        // also the id used for its other problems.
        NeedBankIcon(bank["TimeSkippers"], skip.Icon);
        bank[skip.Icon].Require(skip.TimeSkipperActivationTime > 0 && skip.TimeSkipperPrice > 0,
                                "time and price must be above 0");
    }
    for (const BankCrystalsInappData& pack : data.Crystals) {
        NeedBankIcon(bank[pack.ProductId], pack.Icon);
        bank[pack.ProductId].NeedText(pack.Title);
        bank[pack.ProductId].Require(pack.CrystalsCount > 0, "CrystalsCount must be above 0");
    }
    for (const BankHammersData& pack : data.Hammers) {
        NeedBankIcon(bank[pack.AnalyticsPlace], pack.Icon);
        bank[pack.AnalyticsPlace].NeedText(pack.HammersLocaleKey);
        bank[pack.AnalyticsPlace].Require(pack.HammersAmount > 0 && pack.CrystalsCost > 0,
                                          "amount and price must be above 0");
    }
    for (const BankChestsData& chest : data.Chests) {
        NeedChest(bank["Chests"], chest.ChestId);
        // Only a Premium chest must have a price above 0; for the other types the cost is not
        // looked at.
        bank[chest.ChestId].Require(chest.ChestType != BankChestType::Premium || chest.CrystalsCost > 0,
                                    "the price must be above 0");
    }
}

void CheckOfferLooks(const Subject& offer, const OfferItemData& data) {
    const OffersVisualConfig& looks = *Data::Configs().OffersVisualConfig;
    // Card packs share one set of panels, so "card_pack_2" is looked up as "card_pack". Other
    // offers use their full id, and the texts are looked up by full id for card packs too.
    const std::string_view kind = data.Id.starts_with("card_pack") ? "card_pack" : std::string_view(data.Id);
    offer.Require(looks.OffersData.Contains(data.VisualId), "there is no offer look \"{}\"", data.VisualId);
    offer.Require(looks.OfferLocalizations.Contains(data.Id), "OffersVisualConfig has no texts for it");
    offer.Require(looks.OfferTypePopup.Contains(kind) && looks.OfferSubPanelsTypePopup.Contains(kind),
                  "OffersVisualConfig has no panels for it");
    for (const auto& reward : data.Rewards)
        offer.Require(looks.OffersRewardsVisualData.Contains(reward->RewardType), "there is no look for {} rewards",
                      NameOf(reward->RewardType));
}

// An offer is reported as maps from these names to values.
void CheckReportedOnce(const Subject& offer, const auto& items, auto name) {
    std::set<std::string_view> seen;
    // The insert yields false for a name already in the set, so the second and later uses are
    // reported. Going through std::invoke lets the same helper call a member function of rewards
    // or of conditions.
    for (const auto& item : items)
        offer.Require(seen.insert(std::invoke(name, item)).second, "\"{}\" is listed twice", std::invoke(name, item));
}

void CheckOffer(const Subject& offer, const OfferItemData& data) {
    offer.Require(!data.Rewards.empty(), "there are no rewards");
    offer.Require(data.AvaiableCount > 0, "AvaiableCount must be above 0");
    // A permanent offer needs no time, so its AccessTime may be 0.
    offer.Require(data.AccessPermanent || data.AccessTime > 0, "AccessTime must be above 0");
    CheckOfferLooks(offer, data);
    CheckReportedOnce(offer, data.Rewards, &BaseReward::GetAnalyticsName);
    CheckReportedOnce(offer, data.StartConditions, &ICondition::AnalyticsName);
    CheckReportedOnce(offer, data.RepeatabilityConditions, &ICondition::AnalyticsName);
    // Only card and chest rewards carry an id to follow here. The cast gives null for a reward of
    // another type, which is then passed over.
    for (const auto& reward : data.Rewards) {
        if (const auto* cards = dynamic_cast<const CardOfferReward*>(reward.get()))
            NeedCard(offer, cards->CardId);
        if (const auto* chest = dynamic_cast<const ChestOfferReward*>(reward.get()))
            NeedChest(offer, chest->ChestId);
    }
}

} // namespace

void CheckCards(Inspection& inspection) {
    using namespace PerkCards;
    const Subject document = inspection.Document(RemoteConfigWrapper::CardsConfig());
    const CardsConfig& config = *Data::Configs().CardsConfig;
    // These ids are asked for by name, since the loops below see only the cards that are listed
    // and could not notice an absent one.
    for (const std::string_view id :
         {CardGoldSkeleton, CardGoldBuildings, CardWarriorPriceReduceFrontier, CardWarriorPriceReduceGlobal,
          CardIncreaseHammerDrop, CardDecreasePortalTimer, CardArcherDamageBoost, CardWarriorDamageBoost})
        CheckReliedOn(document, id, config.GetCardInfoById(id) != nullptr);
    // An id holding a separator could not be read back from the stored form: "a:b" with the value
    // 3 would be written as "a:b:3;". Pool ids are checked without this limit.
    CheckIds(document, config.CardInfos, &CardInfo::Id, StoredSeparators);
    CheckIds(document, config.CardPools, &CardPoolData::PoolId);
    for (const CardInfo& card : config.CardInfos)
        CheckCard(document[card.Id], card);
    // A pool names its cards by id, so each must lead to a card of this same config.
    for (const CardPoolData& pool : config.CardPools)
        for (const std::string& id : pool.PoolCardsArray())
            NeedCard(document[pool.PoolId], id);
}

void CheckPerks(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::PerksConfig());
    const PerksConfig& config = *Data::Configs().PerksConfig;
    for (const std::string_view id : {"income1", "warrior1"})
        CheckReliedOn(document, id, config.GetPerkInfoById(id) != nullptr);
    CheckIds(document, config.PerkConfigItems, &PerkConfigItem::Id);
    for (const PerkConfigItem& perk : config.PerkConfigItems) {
        // A value of 1 would change nothing, and 0.5 would turn a boost into a cut, making 50 out
        // of 100.
        document[perk.Id].Require(perk.Value > 1, "a boost multiplies and a discount divides, so it must be above 1");
        document[perk.Id].NeedText(perk.Description);
        document[perk.Id].NeedText(perk.TextFormat);
    }
}

void CheckChests(Inspection& inspection) {
    const Configs& configs = Data::Configs();
    const Subject fixed = inspection.Document(RemoteConfigWrapper::ChestConfig());
    // The fixed chests are already keyed by id, while the chest types below are a plain list, so
    // only those go through CheckIds.
    for (const auto& [id, chest] : configs.ChestsConfig->Chests)
        CheckFixedChest(fixed[id], chest);
    const Subject generated = inspection.Document(RemoteConfigWrapper::ChestTypesConfig());
    CheckIds(generated, configs.ChestTypesConfig->Types, &ChestTypeData::ChestType);
    for (const ChestTypeData& type : configs.ChestTypesConfig->Types)
        CheckChestType(generated[type.ChestType], type);
}

void CheckBank(Inspection& inspection) {
    const Subject bank = inspection.Document(RemoteConfigWrapper::BankConfig());
    const BankConfigData& data = Data::Configs().BankConfig->Data;
    CheckIds(bank, data.Crystals, &BankCrystalsInappData::ProductId);
    CheckBankGoods(bank, data);
    // The smallest of the five prices stands for them all: 10, 20, 0, 40, 5 gives 0 and fails.
    // However many are wrong, one problem is reported.
    bank.Require(std::min({data.CardCrystalPriceCommon, data.CardCrystalPriceRare, data.CardCrystalPriceEpic,
                           data.CardCrystalPriceMythic, data.HammerCrystalPrice}) > 0,
                 "the prices of missing cards and hammers must be above 0");
}

void CheckWheel(Inspection& inspection) {
    const Subject wheel = inspection.Document(RemoteConfigWrapper::FortuneWheelConfig());
    const FortuneWheelConfig& config = *Data::Configs().FortuneWheelConfig;
    wheel.Require(config.Data.Slots.size() == WheelSlots, "there must be {} slots", WheelSlots);
    // Both totals must be positive, as paid and free spins have separate weights. The single
    // weights are checked below as well, since 5 and -2 would still add up to 3.
    wheel.Require(config.TotalSpinWeight > 0 && config.TotalFreeSpinWeight > 0, "a spin has no slot to stop on");
    for (const FortuneWheelSlot& data : config.Data.Slots) {
        const Subject slot = wheel[fmt::format("slot {}", data.Id)];
        const FortuneWheelSlotType type = data.SlotType();
        slot.Require(Data::Configs().FortuneWheelVisualConfig->Icons.Contains(type), "there is no icon for \"{}\"",
                     data.Type);
        slot.Require(data.SpinWeight >= 0 && data.FreeSpinWeight >= 0, "a weight is negative");
        // The first slot is recognised by its address, so the loop must go on taking slots by
        // reference; a copy would never match and the check would pass unnoticed.
        slot.Require(&data != &config.Data.Slots.front() || type != FortuneWheelSlotType::Warrior,
                     "the first slot may not be a warrior");
    }
}

void CheckOffers(Inspection& inspection) {
    const Subject document = inspection.Document(RemoteConfigWrapper::OffersConfig());
    const OfferConfig& config = *Data::Configs().OfferConfig;
    for (const std::string_view id : {"no_ads", "starter_pack", "daily_pack"})
        CheckReliedOn(document, id, config.GetDataById(id) != nullptr);
    const auto isCardPack = [](const OfferItemData& offer) { return offer.Id.starts_with("card_pack"); };
    // Card packs carry longer ids that only begin with "card_pack", so an exact lookup would not
    // do; one offer with that beginning is enough.
    CheckReliedOn(document, "card_pack", std::ranges::any_of(config.Items, isCardPack));
    CheckIds(document, config.Items, &OfferItemData::Id, StoredSeparators);
    // Product ids are checked under a place of their own, which keeps a problem with one apart
    // from a problem with an offer's id.
    CheckIds(document["ProductId"], config.Items, &OfferItemData::ProductId);
    for (const OfferItemData& offer : config.Items)
        CheckOffer(document[offer.Id], offer);
}

} // namespace Quillmere::Content
