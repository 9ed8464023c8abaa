/*
 * Checks when an offer may start or repeat and what it grants, with a clock and a world that the
 * test controls. Offer installs a single offer in the shared data and sets up the player's offer
 * state from it. The test then changes the player, the battle or the time and asks the offer
 * again. Chest rewards go into the battle's world, so the fixture starts a battle before any offer
 * exists.
 */
#include "game/config/OfferConfig.h"

#include "engine/ecs/World.h"
#include "game/combat/gates/GatesService.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/config/ConfigTest.h"
#include "game/sdk/analytics/AnalyticsService.h"
#include "game/services/GlobalEventDispatcher.h"

namespace Quillmere {
namespace {

using namespace testing;

class OfferRecords : public Testing::ConfigTest {
protected:
    OfferRecords() {
        // Time is read from Now, in milliseconds, so a test moves the clock by changing that
        // field.
        Time::SetClock([this] { return Now; });
        Service::Register<GlobalEventDispatcher>();
        Service::Register<AnalyticsService>();
        Service::Register<GatesService>();
        StartBattle();
    }

    // Ends the old world and builds the new one in the same storage. The address stays the same,
    // so comparing World pointers cannot tell two battles apart.
    void StartBattle() { Data::Battle().Empty.World = &Field.emplace(); }

    // Makes "pack", with these members, the only offer.
    static const OfferItemData& Offer(std::string_view members) {
        // Doubled braces are literal ones in a format string; only the single pair takes the
        // members.
        const std::string document = fmt::format(R"({{"items": [{{"id": "pack", {}}}]}})", members);
        // The returned offer lives inside this shared config, so a reference to it is good only
        // until the next call of Offer.
        const OfferConfig& config = Data::Configs().OfferConfig.Set(OfferConfig(Parse(document)));
        Data::Meta().Offers.Setup();
        return config.AllOffers().front();
    }

    static ChestOfferReward& ChestOf(const OfferItemData& offer) {
        return dynamic_cast<ChestOfferReward&>(*offer.GetRewardByType(OfferRewardType::Chest));
    }

    std::int64_t Now = 1'000'000'000'000;
    std::optional<World> Field;
};

TEST_F(OfferRecords, EachConditionHoldsOnlyInItsOwnState) {
    Meta& meta = Data::Meta();
    Data::Battle().GatesPos = {0, 8, 16};
    Field->Create(GatesComponent{}, PositionComponent{{16, 3}});
    const Entity firstGates = Field->Create(GatesComponent{}, PositionComponent{{8, 3}});
    struct Case {
        std::string_view Condition;
        std::string_view ReportedAs;
        ICondition::CheckedValue Value;
        std::function<void()> Fulfil;
    };
    // The cases share one player and run in this order. The first leaves the level at 3, which is
    // why the second, for level 2, does not hold until its Fulfil lowers the level.
    const Case cases[] = {
        {R"("ConditionType": 0, "level": 3)", "level", 3, [&] { meta.CurrentLevel.Set(3); }},
        {R"("ConditionType": 9, "Level": 2)", "level", 2, [&] { meta.CurrentLevel.Set(2); }},
        {R"("ConditionType": 1, "BoxNumber": 4)", "portal_box", 4, [] { Data::Battle().Empty.BoxCount = 4; }},
        {R"("ConditionType": 3, "ChunkNumber": 2)", "chunk_number", 2,
         [&] { Field->Add<DestroyedComponent>(firstGates); }},
        {R"("ConditionType": 4, "TutorialId": "T")", "tutorial_condition", "T",
         [&] { meta.CompletedTutorials.Add("T"); }},
        {R"("ConditionType": 6, "InterstitialNumber": 5)", "interstitial_number", 5,
         [&] { meta.InterstitialNumber.Set(5); }},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.Condition);
        const OfferItemData& offer = Offer(fmt::format(R"("StartConditions": [{{{}}}])", at.Condition));
        EXPECT_EQ(offer.StartConditions[0]->AnalyticsName(), at.ReportedAs);
        EXPECT_EQ(offer.StartConditions[0]->GetCheckedValue(), at.Value);
        EXPECT_FALSE(offer.CanActivate());
        at.Fulfil();
        EXPECT_TRUE(offer.CanActivate());
        // An offer without repeatability never becomes ready again, even while its start condition
        // holds.
        EXPECT_FALSE(offer.CanReactivate());
    }
}

TEST_F(OfferRecords, ARepeatWaitsForWholeSecondsAndEndsWithTheAds) {
    const OfferItemData& offer = Offer(R"("Repeatability": true, "Rewards": [{"RewardType": 7}],
        "RepeatabilityConditions": [{"ConditionType": 2, "RepeatTime": 60}, {"ConditionType": 5}])");
    Data::Meta().Offers.ActivateOffer("pack");
    Data::Meta().Offers.DeactivateOffer("pack");
    // One millisecond short of the 60 seconds; the next step completes them.
    Now += 59'999;
    EXPECT_FALSE(offer.CanReactivate());
    Now += 1;
    EXPECT_TRUE(offer.CanReactivate());

    offer.ApplyRewards();
    EXPECT_TRUE(Publisher::Sdk::Current().isPremium());
    // Both repeat conditions have to hold. The time has passed, but once the reward has removed
    // the ads, the other one fails for good.
    EXPECT_FALSE(offer.CanReactivate());
}

TEST_F(OfferRecords, EveryRewardIsGrantedWhereverItIsShown) {
    using enum OfferRewardType;
    const OfferItemData& offer = Offer(R"("Rewards": [{"RewardType": 1, "Amount": 10, "PriorityType": 3},
        {"RewardType": 5, "Amount": 3, "CardId": "house", "PriorityType": "Main"},
        {"RewardType": 2, "Amount": 20, "PriorityType": 2}, {"RewardType": 1, "Amount": 5, "PriorityType": 1}])");
    // The list order does not decide the main reward: Cards stands second but carries the priority
    // "Main".
    EXPECT_EQ(offer.GetMainRewardType(), Cards);
    EXPECT_THAT(offer.GetAdditionalRewardsTypes(), ElementsAre(Hammers));
    // The amount comes from the first crystal reward alone, whereas ApplyRewards grants both, 10 +
    // 5 = 15.
    EXPECT_EQ(offer.GetRewardAmount(Crystals), 10);
    EXPECT_EQ(offer.GetRewardAmount(Chest), 0);
    EXPECT_EQ(Data::Configs().OfferConfig->GetDataByProductId(""), nullptr);

    offer.ApplyRewards();
    EXPECT_EQ(Data::Meta().Crystals.CrystalsCount.Value(), 15);
    EXPECT_EQ(Data::Meta().HammersCount.Value(), LargeNumber(20));
    EXPECT_EQ(Data::Meta().Cards.GetCardsCount("house"), 3);
}

TEST_F(OfferRecords, AChestIsGrantedOnTheEntityOfItsPreview) {
    const OfferItemData& offer = Offer(R"("Rewards": [{"RewardType": 3, "ChestId": "silver"}])");
    const Entity preview = ChestOf(offer).ReserveEntity();
    offer.ApplyRewards();
    // The grant fills the entity that the preview had reserved and creates no second one, so
    // whatever already refers to that entity now shows the real chest.
    EXPECT_THAT(Field->Get<FieldRewardComponent>(preview), FieldsAre(true, true));
    EXPECT_EQ(Field->Get<ChestRewardComponent>(preview).ChestId, "silver");
    EXPECT_EQ(Field->Get<PositionComponent>(preview).Position, Vector2Int(999, 999));
    EXPECT_THAT(Field->Get<ChestAnalyticsDataComponent>(preview),
                FieldsAre("offer_pack", "silver_offer_pack", "silver_offer_pack", Publisher::SourceType::IAP));
    EXPECT_FALSE(Field->Has<BankChestComponent>(preview));

    offer.ApplyRewards();
    // The first grant used up the reservation, so the second one gets an entity of its own.
    EXPECT_EQ(Field->Count<ChestRewardComponent>(), 2);
}

TEST_F(OfferRecords, APreviewEndsWithItsWorld) {
    const OfferItemData& offer = Offer(R"("Rewards": [{"RewardType": 3, "ChestId": "silver"}])");
    const Entity preview = ChestOf(offer).ReserveEntity();
    StartBattle();
    const Entity stranger = Field->Create(GatesComponent{});
    // The new world hands out the same entity value again. The rest of the test depends on this
    // clash, so it stops here if the values differ.
    ASSERT_EQ(stranger, preview);

    offer.ApplyRewards();
    // The old reservation must not be used in the new world, or the chest would land on an entity
    // that belongs to something else.
    EXPECT_FALSE(Field->Has<ChestRewardComponent>(stranger));
    EXPECT_EQ(Field->Count<ChestRewardComponent>(), 1);
}

} // namespace
} // namespace Quillmere
