/*
 * Sets up the battle shared by the economy tests and gives them handles on its buildings and their
 * income. Start writes the preferences, the remote values and the level before it launches, so the
 * launch already finds them, and the other helpers look things up in the running world. They keep
 * no entity between calls, so a test can call them again after a restart instead of relying on an
 * entity found earlier.
 */
#pragma once

#include "game/components/BuildingComponents.h"
#include "game/economy/income/BuildingIncomeService.h"
#include "support/BattleTest.h"

namespace Testing {

// A battle in level 3, where the tent delivers and the bank is open: a tent, a portal, an enemy house and, at (5, 0),
// a skeleton. Gold from an absence is paid without the return popup.
class EconomyTest : public BattleTest {
protected:
    Engine::World& Start() {
        SetPreferences(R"({"Meta.CurrentLevel": 3, "Meta.CurrentLevelIndx": 2, "Meta.ReadyChestInBank": 0})");
        Options.Remote = Engine::Json::Parse(R"({
            "MaxOfflineTimeMinutes": 480, "OfflineIncomeMultiplier": 0.5, "OfflineMinutesToShowScreen": 100000,
            "WarriorDeliveryGenerationTime": 120, "BafferLifetime": 600, "ShouldPortalWaitForBoxCollection": 1,
            "MaxChestInBank": 5, "BankChestTimerPeriod": 4, "MaxActivatedOffersCount": 1,
            "FortuneWheelSpinTotalAmount": 5, "FortuneWheelSpinCooldown": 120})",
                                             "remote");
        SetLevel(R"({
            "biome": "Meadow",
            "legend": {"H": {"object": "House", "chest": "wooden"}},
            "map": ["G + + + + + +",
                    ". . . . . + +",
                    "s . . . . H +",
                    ". . . . . . .",
                    ". . . . . . .",
                    ". . . . . . .",
                    "+ + . . . + +",
                    "T + . . . P +"]})",
                 "Level_3");
        Launch();
        Do("ready");
        return Quillmere::BattleWorld();
    }

    static Engine::Entity Tent() { return Quillmere::BattleWorld().First<Quillmere::TentComponent>(); }
    static Engine::Entity WithId(std::string_view id) {
        return Quillmere::BattleWorld().Filter<Quillmere::IdComponent>().Find(
            [&](const Quillmere::IdComponent& name) { return name.Id == id; });
    }

    // Sets the ownership directly instead of fighting for the house, then runs one frame so that
    // the systems can react before the house is looked up again.
    Engine::Entity CaptureHouse() {
        Quillmere::BattleWorld().Get<Quillmere::BuildingComponent>(WithId("house")).Owned = true;
        Game().Frames(1);
        return WithId("house");
    }

    // Without double income.
    static double GoldPerSecond(Engine::Entity building) {
        // Asks for one second of base income, so tests can multiply it by a number of seconds.
        return Quillmere::Service::BuildingIncomeService().GetBaseBuildingIncome(building, 1).Value();
    }
    // Returns a reference into the world, so a test can write the timeout or the timestamp through
    // it.
    static Quillmere::BuildingProduceComponent& CycleOf(Engine::Entity building) {
        return Quillmere::BattleWorld().Get<Quillmere::BuildingProduceComponent>(building);
    }
};

} // namespace Testing
