/*
 * Tests the fortune wheel, timed offers and purchases in the battle of the economy fixture. Many
 * tests write the saved state directly, such as a pending slot, a level or a box count, then
 * restart, move the clock or call the service, and read what the player gained or which offer
 * began. With MaxActivatedOffersCount at 1 a running offer holds back the next, so the order of
 * steps in the offer tests matters.
 */
#include "EconomyTest.h"
#include "game/components/RewardComponents.h"
#include "game/config/FortuneWheelConfig.h"
#include "game/economy/offers/OffersService.h"
#include "game/economy/offers/PurchaseRewardLogic.h"
#include "game/economy/wheel/FortuneWheelService.h"

namespace Quillmere {
namespace {

using Wheel = Testing::EconomyTest;
using OfferFlow = Testing::EconomyTest;

int CrystalsOwned() {
    return Data::Meta().Crystals.CrystalsCount.Value();
}

TEST_F(Wheel, EachKindOfPrizeLeftPendingIsGrantedOnceByTheNextStart) {
    Start();
    const double gold = Gold(), hammers = Hammers();
    const int crystals = CrystalsOwned();
    for (int slot = 0; slot <= 4; ++slot) {
        Data::Meta().FortuneWheel.SlotIndexToGive.Set(slot);
        Restart();
        Game().Frames(2);
    }
    // A pending slot that was not cleared would be paid again here.
    Restart();

    const std::vector<FortuneWheelSlot>& slots = Data::Configs().FortuneWheelConfig->Data.Slots;
    // Both gold prizes are measured in seconds of the tent's income: slot 0 as the product of its
    // two values, slot 4 in minutes. The 20 seconds of slack cover what is earned meanwhile.
    EXPECT_NEAR((Gold() - gold) / GoldPerSecond(Tent()), slots[0].Value1 * slots[0].Value2 + slots[4].Value1 * 60, 20);
    EXPECT_EQ(CrystalsOwned() - crystals, slots[1].Value1);
    EXPECT_EQ(Drive::FieldObjects("warrior_").size(), 1u);
    EXPECT_EQ(Hammers() - hammers, slots[3].Value1);
}

TEST_F(Wheel, WithoutWeightsItIsReportedAndStopsOnItsFirstSlot) {
    SetAsset("Configs/Balance/fortune_wheel_config.json",
             R"({"Slots": [{"Id": 0, "Type": "Gems", "Value1": 1}, {"Id": 1, "Type": "Gems", "Value1": 50}]})");
    Start();
    EXPECT_EQ(Service::FortuneWheel().GetFreeSpinReward().Value1, 1);
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("The fortune wheel's slots have no weights"));
}

TEST_F(Wheel, AWarriorIsDrawnOnlyWhileThereIsRoomForHim) {
    Start();
    const auto drawsWarrior = [] {
        for (int spin = 0; spin < 200; ++spin)
            if (Service::FortuneWheel().GetSpinReward().SlotType() == FortuneWheelSlotType::Warrior)
                return true;
        return false;
    };
    EXPECT_TRUE(drawsWarrior());
    // Fourteen warriors in rows 2 and 3 are enough to count as full, though row 4 is still empty.
    for (int column = 0; column < 7; ++column)
        for (const int row : {2, 3})
            Place(1, {row, column});
    EXPECT_FALSE(drawsWarrior());
}

TEST_F(OfferFlow, ADueOfferWaitsForAPlaceAndThenStartsFromTheQueue) {
    Start();
    const OffersService& offers = Service::OffersService();
    EXPECT_EQ(offers.TryActivateOffer(), std::nullopt);
    Data::Meta().CurrentLevel.Set(4);
    Data::Battle().Empty.BoxCount = 3;
    EXPECT_EQ(offers.TryActivateOffer(), "starter_pack");
    Data::Meta().CurrentLevel.Set(5);
    Data::Battle().Empty.BoxCount = 4;
    // The starter pack still runs and fills the one place, so the offer now due has to wait.
    EXPECT_EQ(offers.TryActivateOffer(), std::nullopt);

    // With the box count back at zero nothing new falls due, so the daily pack must come from the
    // queue.
    Data::Battle().Empty.BoxCount = 0;
    Game().Away(offers.GetOfferSecondsLeft("starter_pack"));
    EXPECT_EQ(offers.TryActivateOffer(), "daily_pack");
}

TEST_F(OfferFlow, APortalBoxThatBeginsAnOfferOpensItsPopup) {
    World& world = Start();
    Data::Meta().CurrentLevel.Set(4);
    // Two boxes are counted already, so the one tapped below is the third, the count at which the
    // starter pack begins.
    Data::Battle().Empty.BoxCount = 2;
    Game().Away(600);
    Settle();
    Game().Wait(3);
    TapCell(world.Get<PositionComponent>(world.First<PortalRewardBoxComponent>()).Position);
    Settle();
    EXPECT_THAT(Texts("OfferBeginnerPack", "HeaderText"), testing::ElementsAre("Starter Pack"));
}

TEST_F(OfferFlow, EverySpanOfTimeLeftHasAText) {
    Start();
    Data::Meta().Offers.ActivateOffer("starter_pack");
    const OffersService& offers = Service::OffersService();
    for (const auto& [left, text] : {std::pair{90'090, "1d 1h 1m"}, {5430, "1h 30m"}, {2405, "40m 5s"}}) {
        // Away moves the clock forward, so the spans must be listed from longest to shortest.
        // 90,090 seconds are 1d 1h 1m 30s, and the seconds are dropped from the text.
        Game().Away(offers.GetOfferSecondsLeft("starter_pack") - left);
        EXPECT_EQ(offers.GetOfferLocalizedTimeLeft("starter_pack"), text);
    }
}

TEST_F(OfferFlow, OnlyAKnownPackIsGrantedAndMakesThePlayerPremium) {
    Start();
    EXPECT_FALSE(PurchaseRewardLogic::ProcessPurchase("unheard_of"));
    EXPECT_THAT(Errors.Take(), testing::ElementsAre("No offer found for product id: unheard_of"));
    EXPECT_FALSE(Data::Settings().IsPremium.Value());

    const int crystals = CrystalsOwned();
    EXPECT_TRUE(PurchaseRewardLogic::ProcessPurchase("daily_pack"));
    Game().Frames(2);
    EXPECT_TRUE(Data::Settings().IsPremium.Value());
    EXPECT_EQ(CrystalsOwned() - crystals, 80);
    EXPECT_EQ(Data::Battle().Empty.ChestCount, 1);
}

} // namespace
} // namespace Quillmere
