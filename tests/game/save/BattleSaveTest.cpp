/*
 * Plays a battle, ends it by a quit, a crash or a restart, and compares what the next start brings
 * back; other tests feed hand-made or damaged bytes to RootExtension. Begin and Restart both
 * launch the game and issue "ready", and Restart keeps the data folder, so the save file is what
 * links the two runs. Entities are looked up by persistent id after each start, since handles
 * taken before it belong to the old world. The last two tests load thousands of altered saves and
 * accept either a FormatError or a battle that goes on with sane figures.
 */
#include "engine/core/Files.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Storage.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/SessionComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/data/Commands.h"
#include "game/data/Data.h"
#include "game/frame/Scenes.h"
#include "game/level/BattleWorld.h"
#include "game/level/FieldCells.h"
#include "game/save/RootExtension.h"
#include "game/save/SaveLoadService.h"
#include "support/GameTest.h"
#include "support/Hex.h"

namespace Quillmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using namespace std::literals;

constexpr Vector2Int TowerCell{5, 6};

class BattleSave : public Testing::GameTest {
protected:
    BattleSave() {
        SetLevel(R"({"biome": "Meadow", "map": [
            "+ + G + + + +",
            ". s . s . . .",
            ". . . . . . .",
            ". . . . . . I",
            ". . . . . . .",
            ". . . . . . .",
            ". . . . . . .",
            ". . + + . . .",
            ". . T + . . ."]})");
        // The crash scenario relies on the autosave period of 2 when it waits 2.1 seconds. The
        // zero multiplier keeps income for the time away out of the figures compared after a
        // restart.
        Options.Remote = Json::Parse(R"({"AutosavePeriod": 2, "OfflineIncomeMultiplier": 0})", "remote");
    }

    void Begin() {
        Launch();
        Do("ready");
    }

    void Restart(double awaySeconds = 0) {
        Game().Restart(awaySeconds);
        Do("ready");
    }

    // The result converts to false when no entity carries the id, and several checks depend on
    // that.
    static Entity Find(std::string_view id) {
        return BattleWorld().Filter<PersistentIdComponent>().Find(
            [&](const PersistentIdComponent& identity) { return identity.Id == id; });
    }

    // What is created follows from the id alone, through the same service that the game uses. The
    // position is overwritten afterwards, so the cell passed here wins over the numbers in the id:
    // bomb_bomb_5_0 ends up on {4, 4}.
    static Entity Spawn(const std::string& id, Vector2Int cell) {
        const Entity entity = Service::SaveLoadService().CreateWorldObjectWithPersistentId(id, BattleWorld());
        BattleWorld().Get<PositionComponent>(entity).Position = cell;
        return entity;
    }

    // Makes the field look as if it had been played on for a while.
    static void FillField() {
        World& world = BattleWorld();
        world.Get<GoldRewardComponent>(Spawn("coins_3_0", {3, 0})).Amount = 2300;
        world.Get<HammersRewardComponent>(Spawn("hammer_3_1", {3, 1})).Amount = 4;
        world.Get<CrystalsRewardComponent>(Spawn("crystal_3_2", {3, 2})).Amount = 5;
        world.Get<ChestRewardComponent>(Spawn("chest_3_3", {3, 3})).ChestId = "wooden";
        Spawn("box_1", {4, 2});
        Spawn("sbox_4_3", {4, 3});
        world.Get<LevelComponent>(Spawn("bomb_bomb_5_0", {4, 4})).Level = 3;
        Spawn("baffer_princess_5_0", TowerCell);
        const Entity warrior = Spawn("warrior_5_0", {4, 0});
        world.Get<LevelComponent>(warrior).Level = 4;
        // The level is 4 while this component carries 3. After the restart the warrior is expected
        // at level 3, the number kept here.
        world.Add(warrior, BaffedEntityComponent{3});

        const Entity tower = Find("building_5_6");
        world.Get<BuildingComponent>(tower).Owned = true;
        // An absent component has to be saved as well: the tower must come back without health.
        world.Remove<HealthComponent>(tower);
        world.Get<PositionComponent>(Find("building_0_2")).Position = {1, 2};
        world.Get<HealthComponent>(Find("enemy_7_1")).CurrentHealth = 0.5;
        // The enemy itself is left in the world; this entity with its id is what tells the save
        // that it was destroyed.
        world.Create(DestroyedPersistentEntityComponent{"enemy_7_3"});
        Data::Battle().PerkContainer.AddPerk("income1");
    }

    static Vector3 ShownAt(std::string_view id) {
        return BattleWorld().Get<GameObjectComponent>(Find(id)).GameObject->Position();
    }

    // Several unit places can share one cell, so this counts them: the tower's cell is expected to
    // have two.
    static int PlacesOn(Vector2Int cell) {
        int count = 0;
        for (auto [holder, place] : BattleWorld().Filter<UnitPlaceComponent>())
            count += place.Position == cell;
        return count;
    }

    // A figure that the save keeps and nothing else in these scenarios changes.
    static int& Chests() { return Data::Battle().Empty.ChestCount; }

    std::filesystem::path SaveFile() const { return DataFolder.Path() / "save.bin"; }
};

TEST_F(BattleSave, FieldComesBackAsItWasLeft) {
    Begin();
    FillField();
    Restart();

    World& world = BattleWorld();
    EXPECT_EQ(world.Get<GoldRewardComponent>(Find("coins_3_0")).Amount.Value(), 2300);
    EXPECT_EQ(world.Get<HammersRewardComponent>(Find("hammer_3_1")).Amount.Value(), 4);
    EXPECT_EQ(world.Get<CrystalsRewardComponent>(Find("crystal_3_2")).Amount, 5);
    EXPECT_EQ(world.Get<ChestRewardComponent>(Find("chest_3_3")).ChestId, "wooden");
    EXPECT_EQ(ShownAt("crystal_3_2"), FieldCells::CornerOf({3, 2}));
    EXPECT_EQ(world.Get<IdComponent>(Find("bomb_bomb_5_0")).Id, "bomb");
    EXPECT_EQ(world.Get<LevelComponent>(Find("bomb_bomb_5_0")).Level, 3);
    EXPECT_EQ(world.Get<LevelComponent>(Find("warrior_5_0")).Level, 3);
    EXPECT_EQ(world.Get<HealthComponent>(Find("enemy_7_1")).CurrentHealth.Value(), 0.5);
    EXPECT_TRUE(!Find("enemy_7_3") || world.Has<DestroyedFromSaveComponent>(Find("enemy_7_3")));
    EXPECT_THAT(Data::Battle().PerkContainer.ActivePerks(), ElementsAre("income1"));

    EXPECT_TRUE(world.Has<PortalRewardBoxComponent>(Find("box_1")));
    EXPECT_TRUE(world.Has<StagecoachRewardComponent>(Find("sbox_4_3")));
    for (auto [id, column] : {std::pair{"box_1", 2}, {"sbox_4_3", 3}, {"bomb_bomb_5_0", 4}}) {
        EXPECT_EQ(ShownAt(id), FieldCells::CornerOf({4, column})) << id;
        EXPECT_THAT(FieldCells::FootprintOf(world, Find(id)), ElementsAre(Vector2Int(4, column))) << id;
    }
    // The box stands on {4, 2}, so no unit may be placed there. The open cell {0, 0} shows that
    // places exist at all, without which the zero would prove nothing.
    EXPECT_EQ(PlacesOn({4, 2}), 0);
    EXPECT_GT(PlacesOn({0, 0}), 0);

    EXPECT_FALSE(world.Has<HealthComponent>(Find("building_5_6")));
    EXPECT_EQ(PlacesOn(TowerCell), 2);
    EXPECT_GT(ShownAt("baffer_princess_5_0").y, 0.5f);
    // The building was moved from {0, 2} to {1, 2}. A building two cells high reaches only row 1
    // from its old cell, so covering {2, 3} shows that the footprint followed the saved position.
    EXPECT_THAT(FieldCells::FootprintOf(world, Find("building_0_2")), Contains(Vector2Int(2, 3)));
}

TEST_F(BattleSave, DefeatedGatesInAStageThatDoesNotExistStillOfferTheirReward) {
    Begin();
    const Entity gates = BattleWorld().Filter<GatesComponent>().ToVector().at(0);
    BattleWorld().Add<DefeatedComponent>(gates);
    // A number without a matching stage must neither get the save refused nor survive loading: it
    // becomes RewardGiven, and the gates stay defeated.
    BattleWorld().Get<GatesComponent>(gates).UnlockStage = static_cast<GatesUnlockStage>(42);
    Restart();

    const Entity restored = BattleWorld().Filter<GatesComponent>().ToVector().at(0);
    EXPECT_TRUE(BattleWorld().Has<DefeatedComponent>(restored));
    EXPECT_EQ(BattleWorld().Get<GatesComponent>(restored).UnlockStage, GatesUnlockStage::RewardGiven);
}

TEST_F(BattleSave, GameDataAndPerksAreWrittenToTheByteAndReadBack) {
    Begin();
    EmptyBattle& battle = Data::Battle().Empty;
    // The figures set here differ from one another, so two fields swapped in the format would show
    // up in the comparison.
    battle.MoneyCount.Set(1e20);
    battle.WarriorsBought.Set(2);
    battle.CameraContainer->SetPosition({0, 0, 1});
    battle.ChestCount = 3;
    battle.BoxCount = 4;
    battle.GateDuration = 5;
    Data::Battle().ClosedGatesRow = 6;
    Data::Battle().PerkContainer.AddPerk("income1");

    BinaryWriter expected;
    // Integers are little-endian. A count of three comes first, then the numbers of all the
    // sections, 0 for the battle's data, 1 for the perks and 2 for the world, and only then their
    // contents.
    expected.WriteBytes(Testing::FromHex("03000000 00000000 01000000 02000000"));
    expected.WriteText(Platform::Current().Version);
    expected.Write<std::int64_t>(Game().NowMilliseconds());
    // Money is text with its length in front: 05, then "1E+20". After it come 2 warriors, the
    // camera's z as the float 1.0, 3 chests, 4 boxes, the gate duration in eight bytes and row 6.
    // The perks follow as a count of one and a name of seven letters, and the empty world ends the
    // save with two zero counts, of destroyed ids and of records.
    expected.WriteBytes(Testing::FromHex("05 31452b3230 02000000 0000803f 03000000 04000000 0500000000000000 06000000"
                                         "01000000 07 696e636f6d6531"
                                         "00000000 00000000"));
    World empty;
    EXPECT_EQ(RootExtension::WriteData(empty), expected.Written());

    // The battle is reset before the bytes are applied, so the figures compared below can't be
    // left over from the setup above.
    Data::Battle().StartNewBattle();
    Data::Battle().ClosedGatesRow = 0;
    RootExtension::ReadData(expected.Written()).ApplyData(empty);
    const GameLoadedComponent& loaded = empty.GetFirst<GameLoadedComponent>();
    EXPECT_EQ(std::tuple(loaded.SaveTimestamp, loaded.CameraPosition), std::tuple(Game().NowMilliseconds(), 1.0f));
    EXPECT_EQ(std::tuple(battle.MoneyCount.Value().Value(), battle.WarriorsBought.Value(), battle.ChestCount,
                         battle.BoxCount, battle.GateDuration, Data::Battle().ClosedGatesRow),
              std::tuple(1e20, 2, 3, 4, 5, 6));
    // The cost is not among the saved fields, yet it must be usable after loading.
    EXPECT_GT(battle.WarriorCost, 0);
}

TEST_F(BattleSave, CrashKeepsWhatWasAskedForOrAutosaved) {
    // A crash gives the game no orderly end, so whatever the next start shows had been written to
    // disk before it.
    const auto chestsAfterCrash = [&] {
        Game().Crash();
        Restart();
        return Chests();
    };
    Begin();
    Chests() = 1;
    // A change of currency asks for a save, and a single frame must be enough to write it. The
    // chest count, which has no request of its own, is carried along.
    SoftChangeCommand(30, "test", CurrencyActionType::Increase).Execute();
    Game().Frames(1);
    EXPECT_EQ(chestsAfterCrash(), 1);
    EXPECT_EQ(Data::Meta().HammersCount.Value().Value(), 30);

    Chests() = 2;
    Game().Wait(2.1);
    EXPECT_EQ(chestsAfterCrash(), 2);

    Chests() = 3;
    // No frame is asked for between the pause and the crash, so pausing has to write the save by
    // itself, and the request stays set all the same.
    Game().Game().SetPaused(true);
    EXPECT_TRUE(Data::Battle().Empty.NeedSave);
    EXPECT_EQ(chestsAfterCrash(), 3);
}

TEST_F(BattleSave, QuittingBeforeTheTimeAwayIsPaidLeavesBothFilesAsThePauseWroteThem) {
    for (const bool resumed : {false, true}) {
        Begin();
        Game().Game().SetPaused(true);
        const auto saveAtPause = ReadFile(SaveFile());
        Game().Wait(1);
        SoftChangeCommand(30, "test", CurrencyActionType::Increase).Execute();
        Game().Frames(1);
        // In the first round the game stays paused until it quits; in the second it is resumed and
        // quits before another frame is asked for. Either way the hammers gained since the pause
        // must reach neither the save nor the other stored data, so the count is back at 0.
        Game().Game().SetPaused(!resumed);
        Game().Quit();

        EXPECT_EQ(ReadFile(SaveFile()), saveAtPause);
        Restart();
        EXPECT_EQ(Data::Meta().HammersCount.Value().Value(), 0);
    }
}

TEST_F(BattleSave, SaveOfAnotherLevelOrVersionIsNotLoaded) {
    Begin();
    Chests() = 1;
    Data::Meta().CurrentLevelPrefab.Set("level_1");
    Restart();
    EXPECT_EQ(Chests(), 0);

    Chests() = 1;
    Data::Meta().CurrentLevelVersion.Set(Data::Battle().LoadedLevelVersion + 1);
    Restart();
    EXPECT_EQ(Chests(), 0);

    // The control case: with nothing changed in between, the count does come back, so the zeros
    // above are due to the changed level and version.
    Chests() = 1;
    Restart();
    EXPECT_EQ(Chests(), 1);
}

TEST_F(BattleSave, EndedBattleLeavesNoSaveEvenWhenThePlayerQuitsAtOnce) {
    Begin();
    Service::GlobalEvent().Dispatch(DebugMenuRestartEvent{});
    Game().Frames(1);
    Game().Quit();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));

    Restart();
    // Any save left by the restart is removed first. With saving disabled, neither the gold
    // command, the frame after it nor the quit may create the file again.
    Storage::Current().DeleteSave();
    Data::Debug().DisableSave = true;
    AddGoldCommand(1).Execute();
    Game().Frames(1);
    Game().Quit();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(BattleSave, UnreadableSaveIsSetAsideAndTheLevelStartsAfresh) {
    Begin();
    Chests() = 1;
    Game().Quit();
    // One missing byte is enough to make the save unreadable.
    std::filesystem::resize_file(SaveFile(), std::filesystem::file_size(SaveFile()) - 1);
    const auto damaged = ReadFile(SaveFile());

    Restart(1000);
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(Chests(), 0);
    // A fresh level takes its gate time from the present clock. The 1000 seconds away are a
    // million milliseconds, so a time kept from the damaged save would miss the tolerance of 5000
    // by far.
    EXPECT_NEAR(Data::Battle().Empty.GateDuration, Game().NowMilliseconds(), 5000);
    Game().Quit();
    EXPECT_EQ(ReadFile(DataFolder.Path() / "save.bin.unreadable"), damaged);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(BattleSave, RecordThatTakesAnObjectsCellAwayIsRefused) {
    Begin();
    Spawn("box_1", {4, 2});
    Bytes bytes = RootExtension::WriteData(BattleWorld());
    // The record's adapters, in the order of their table, where the position comes before those of the box.
    const std::string_view record = "\x05"
                                    "box_1\x03\x00\x00\x00\x03\x00\x00\x00"sv;
    // The pattern is the length 5, the name, a count of three adapters and the first index, 3,
    // which is the position's. It holds zero bytes, so it needs the sv suffix, and its literal is
    // split after \x05 because the b of the name would otherwise be read as another hex digit.
    const auto found = std::ranges::search(bytes, record, {}, {}, [](char letter) { return std::uint8_t(letter); });
    ASSERT_FALSE(found.empty());
    // Behind the match lie the two remaining indexes of four bytes each, and then the byte that
    // tells whether the position is present.
    const std::ptrdiff_t positionPresent = found.end() - bytes.begin() + 2 * 4;
    ASSERT_EQ(bytes[positionPresent], 1);
    bytes[positionPresent] = 0;
    EXPECT_THAT([&] { RootExtension::ReadData(bytes); },
                testing::ThrowsMessage<FormatError>(HasSubstr("box_1 is saved without its cell")));

    Chests() = 1;
    // Quitting writes a save of its own, so the altered bytes have to be put in place after it.
    Game().Quit();
    WriteFile(SaveFile(), AsText(bytes));
    Restart();
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("set aside")));
    EXPECT_EQ(Chests(), 0);
    EXPECT_FALSE(Find("box_1"));
}

TEST_F(BattleSave, RecordThatNamesNothingIsSkippedAndTheRestIsApplied) {
    Begin();
    // These records are created directly, because the ids are ones that the service can't turn
    // into objects. The valid coins next to them must still be restored.
    for (const char* id : {"free_box_1_1", "bomb_unknown_5_0"})
        BattleWorld().Create(PersistentIdComponent{id, {}});
    Spawn("coins_3_0", {3, 0});
    Restart();

    EXPECT_THAT(Errors.Take(), testing::IsSupersetOf({"Can't load entity with persistent id: free_box_1_1",
                                                      "Can't load entity with persistent id: bomb_unknown_5_0"}));
    EXPECT_TRUE(Find("coins_3_0"));
}

TEST_F(BattleSave, SaveCutAtAnyByteIsRefused) {
    Begin();
    FillField();
    const Bytes whole = RootExtension::WriteData(BattleWorld());
    // The cuts run from an empty save to one that lacks only its last byte. The message gives the
    // length at which a cut was accepted.
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_THROW(RootExtension::ReadData(Bytes(whole.begin(), end)), FormatError) << end - whole.begin();
}

TEST_F(BattleSave, LongRunOfCorruptedSavesIsRefusedOrPlayedOn) {
    constexpr int battlesToPlay = 100;
    Begin();
    FillField();
    const Bytes whole = RootExtension::WriteData(BattleWorld());
    RandomGenerator random(4);
    int refused = 0;
    int played = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = whole;
        // The upper bound of Range is exclusive, so one to three bytes are changed, and every
        // index stays inside the save. The fixed seed makes each run use the same damage.
        for (int flips = random.Range(1, 4); flips > 0; --flips)
            bytes[random.Range(0, static_cast<int>(bytes.size()))] = static_cast<std::uint8_t>(random.Range(0, 256));
        try {
            RootExtension::ReadData(bytes);
        } catch (const FormatError&) {
            ++refused;
            continue;
        }
        // Once 100 battles have been played, the remaining rounds only check that reading either
        // succeeds or throws FormatError.
        if (played == battlesToPlay)
            continue;
        ++played;
        Storage::Current().WriteSave(bytes);
        Scene::Current().Load(Scenes::Game);
        Game().Frames(3);
        // A damaged number must not make the level fill itself with objects without end.
        EXPECT_LT(BattleWorld().EntityCount(), 1000) << round;
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(played, battlesToPlay);
    Errors.Take();
}

// Chance hardly ever makes the numbers that do the most harm.
TEST_F(BattleSave, LongRunOfExtremeNumbersAnywhereInASaveIsPlayedOn) {
    Begin();
    FillField();
    Data::Battle().Empty.MoneyCount.Set(1e15);
    Restart(); // Turns the warrior's request into a warrior, and starts the timers.
    const Bytes whole = RootExtension::WriteData(BattleWorld());
    // The largest integer, which is no number as a float; and the smallest.
    for (const Bytes& extreme : {Testing::FromHex("ffffff7f"), Testing::FromHex("00000080")}) {
        // The place moves by one byte at a time, so the four bytes also land across the borders of
        // fields and in the middle of texts.
        for (std::size_t place = 0; place + extreme.size() <= whole.size(); ++place) {
            Bytes bytes = whole;
            std::ranges::copy(extreme, bytes.begin() + place);
            try {
                RootExtension::ReadData(bytes);
            } catch (const FormatError&) {
                continue;
            }
            Storage::Current().WriteSave(bytes);
            Scene::Current().Load(Scenes::Game);
            Game().Frames(5);
            EXPECT_LT(BattleWorld().EntityCount(), 1000) << place;
            // A level must stay at 1 or more, and below the largest integer so that adding one to
            // it can't overflow.
            for (auto [entity, building] : BattleWorld().Filter<BuildingComponent>())
                EXPECT_THAT(building.LocalLevel.Value(),
                            testing::AllOf(testing::Ge(1), testing::Lt(std::numeric_limits<int>::max())));
            // The camera's z is saved as a float, where ffffff7f is NaN; it must not get through
            // to the position.
            EXPECT_TRUE(std::isfinite(Data::Battle().Empty.CameraContainer->Position().z)) << place;
        }
    }
    Errors.Take();
}

} // namespace
} // namespace Quillmere
