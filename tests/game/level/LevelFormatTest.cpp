/*
 * Checks the binary level format from single numbers up to whole levels: what is written, what is
 * read back and what becomes of missing or damaged data. Write and Read use LevelStorageManager
 * directly, while Load goes through BuildLevel as the game does and so also covers its fallbacks
 * and error messages. LevelWithEveryExtension supplies the rich level that the round trip and the
 * damage tests share. Messages gather in Errors, and each Take hands over those since the last
 * one.
 */
#include "game/level/format/LevelStorageManager.h"

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "game/data/Data.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelLoader.h"
#include "game/level/format/PoseExtensions.h"
#include "game/level/format/TileExtensions.h"
#include "levels/LevelCompiler.h"
#include "support/ErrorLog.h"
#include "support/Hex.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LevelFormatTest : public testing::Test {
protected:
    LevelFormatTest() { Sleeping.SetActive(false); }

    GameObject& Put(std::string_view id, GameObject& root) {
        GameObject& object = Template::Require(Prefabs.GetPrefabById(id)).Instantiate(&root);
        // The count already includes the new object, so the first one put under a root gets x = 1
        // and later ones do not share its place.
        object.SetLocalPosition({root.ChildCount(), 0, 2});
        return object;
    }

    // GetData has to come first: it gathers the level from the objects, and SaveData writes what
    // was gathered.
    Bytes Write(GameObject& root) {
        LevelStorageManager storage(Prefabs);
        storage.GetData(root);
        BinaryWriter writer;
        storage.SaveData(writer);
        return writer.Take();
    }

    // The reverse of Write, with a manager of its own, so that nothing can reach the new root
    // except through the bytes.
    GameObject& Read(const Bytes& bytes) {
        LevelStorageManager storage(Prefabs);
        BinaryReader reader(bytes);
        storage.LoadData(reader);
        GameObject& root = GameObject::Create("Read", &Sleeping);
        storage.ApplyData(root);
        return root;
    }

    GameObject* Load(const Bytes& bytes) {
        // Replaces the asset of the level named Test, so each call builds from its own bytes.
        Resources::Override(LevelAssetFile("Test"), std::string(AsText(bytes)));
        return BuildLevel("Test");
    }

    Bytes LevelWithEveryExtension() {
        GameObject& root = GameObject::Create("Written", &Sleeping);
        auto& level = root.AddComponent<GameLevel>();
        level.Width = 12;
        level.Height = 3;
        root.AddComponent<TutorialsList>().Tutorials = {"first", "second"};

        GameObject& wall = Put("Wall", root);
        wall.SetLocalPosition({0.125f, 0.375f, -0.125f});
        wall.SetLocalRotation(Euler({0, -10, 0}));
        wall.SetLocalScale({2, 1, 1});
        // The offsets are the two ends of a signed byte, and 200 entries are more than a signed
        // byte could count.
        wall.AddComponent<LevelTile>().AdditionalTilesOffsets.assign(200, {-128, 127});
        // Here and on the next line a component of the template is taken away, so the level has to
        // carry its absence too.
        Put("BarrelTile", root).RequireComponent<LevelTile>().Destroy();
        Put("SkeletonCarrier", root).RequireComponent<ChestReward>().Destroy();
        EnemyMageExtension{7, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}.GiveTo(Put("Mage", root));
        Put("Plant", root).RequireComponent<EnemyPlant>().LevelToDecrease = 9;
        Put("Cage", root).RequireComponent<UnitInCage>().CageHealthLevel = 255;

        GameObject& house = Put("House", root);
        // The house departs from its template in several ways at once: a cleared reference, a
        // switched off grandchild, an added collider, a moved child and a tower nested inside it.
        house.RequireComponent<Building>().DamageAnimator = nullptr;
        house.Child(0).Child(0).SetActive(false);
        house.Child(0).AddComponent<BoxCollider>().Size = {1, 2, 3};
        house.Child(0).SetLocalPosition({4, 5, 6});
        Template::Require(Prefabs.BuildingTowerPrefab).Instantiate(&house).SetLocalPosition({1, 0, 1});

        auto& gates = Put("Gates", root).RequireComponent<Gates>();
        gates.Id = -5;
        gates.ObstacleMask = {{{2, 1}, true}};
        ChestRewardExtension{"silver", {"a", "b"}}.GiveTo(gates.Object());
        auto& cleanUp = gates.Object().AddComponent<ClearOnStageComplete>();
        // These lists point at other objects of the same level, the wall and the house, so reading
        // has to find the matching new objects again.
        cleanUp.Tiles = {wall.RequireComponent<LevelTile>()};
        cleanUp.GameObjects = {house};
        cleanUp.Animators = {wall.RequireComponent<Animator>()};
        return Write(root);
    }

    // Members are initialised in this order, and the order matters: Editor takes its log sink from
    // Errors, and is in place before Prefabs is fetched from the configuration. Errors also
    // outlives Editor on the way out.
    Testing::ErrorLog Errors;
    // The override supplies an empty template for the object A, which the smallest level contains.
    Levels::LevelCompiler Editor{{.AssetFolders = {ProgramFolder() / "assets"},
                                  .AssetOverrides = {{"Prefabs/Level/A.json", "{}"}},
                                  .LogSink = Errors.Sink()}};
    LevelPrefabsConfig& Prefabs = *Data::Configs().LevelPrefabsConfig;
    GameObject& Sleeping = GameObject::Create("Sleeping");
};

TEST_F(LevelFormatTest, TheSmallestLevelReadsAndWritesByteForByte) {
    const Bytes asset = {4,    0, 0, 0, 1,    0, 1, 0, 1, 0, 1,  'A', 0, 0,    2, 0,
                         0x96, 0, 0, 0, 0xE1, 0, 5, 0, 5, 0, 20, 0,   0, 0x5A, 3, 0};
    GameObject& root = Read(asset);

    ASSERT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(root.Child(0).Name(), "A");
    EXPECT_EQ(root.Child(0).Position(), Vector3(1.5f, 0, 2.25f));
    const auto& level = root.RequireComponent<GameLevel>();
    EXPECT_EQ(std::tuple(level.Width, level.Height, level.ShapeshiftingWarriors, level.CameraUnitsWidth, level.Version,
                         level.AdditionalTilesHeightCamera),
              std::tuple(5, 20, false, 9.0f, 3, 0));
    EXPECT_EQ(Write(root), asset);
}

// Hundredths round half to even, and angles are stored unsigned, so that a small negative one wraps to 360.
TEST(LevelArchiveTest, FixedPointAndAnglesMatchTheirBytes) {
    struct Case {
        Vector3 Written;
        std::string_view Bytes;
        Vector3 Read;
    };
    for (const auto& [written, bytes, read] : {
             // 0.125 is 12.5 hundredths and goes to the even 12, stored as 0c00 with the low byte
             // first; 0.375 is 37.5 and goes to 38, or 2600. Reading therefore gives 0.12 and
             // 0.38, not the numbers written.
             Case{{1, 0.125f, 0.375f}, "6400 0c00 2600", {1, 0.12f, 0.38f}},
             Case{{-0.125f, -327.68f, 327.67f}, "f4ff 0080 ff7f", {-0.12f, -327.68f, 327.67f}},
         }) {
        // A copy, because Fixed takes a variable it can change: the same call stores the value
        // when writing and overwrites it when reading.
        Vector3 value = written;
        BinaryWriter writer;
        LevelArchive(writer).Fixed(value);
        EXPECT_EQ(writer.Written(), Testing::FromHex(bytes)) << bytes;

        BinaryReader reader(writer.Written());
        LevelArchive(reader).Fixed(value);
        EXPECT_EQ(value, read) << bytes;
    }

    // -0.004 degrees becomes 359.996, which rounds to 36000 hundredths, or a08c. -10 becomes 350
    // and so 35000, or b888. Both exceed 32767 and fit only an unsigned number of 16 bits.
    for (const auto& [degrees, bytes] : {std::pair(-0.004f, "0000 a08c 0000"), std::pair(-10.0f, "0000 b888 0000")}) {
        Quaternion rotation = Euler({0, degrees, 0});
        BinaryWriter writer;
        LevelArchive(writer).Rotation(rotation);
        EXPECT_EQ(writer.Written(), Testing::FromHex(bytes)) << degrees;
    }
    Quaternion rotation;
    const Bytes stored = Testing::FromHex("0000 b888 0000");
    BinaryReader reader(stored);
    LevelArchive(reader).Rotation(rotation);
    EXPECT_NEAR(EulerAngles(rotation).y, 350, 0.01f);

    // One hundredth beyond the largest number that fits.
    Vector3 beyond{327.68f, 0, 0};
    BinaryWriter writer;
    EXPECT_THROW(LevelArchive(writer).Fixed(beyond), FormatError) << "Nothing is written truncated";
}

TEST_F(LevelFormatTest, EveryExtensionSurvivesWritingAndReading) {
    const Bytes asset = LevelWithEveryExtension();
    ASSERT_EQ(asset[0], 24);

    GameObject& root = Read(asset);

    // Bytes can match although positions were rounded in the first writing: 0.125 was stored as
    // 0.12, and 0.12 rounds to itself.
    EXPECT_EQ(Write(root), asset);
    EXPECT_EQ(root.Child(0).Position(), Vector3(0.12f, 0.38f, -0.12f)) << "Halves round to the even hundredth";
    EXPECT_NEAR(EulerAngles(root.Child(0).Rotation()).y, 350, 0.01f);
    const auto& shields = root.Child(3).RequireComponent<EnemyMage>().Shields;
    ASSERT_EQ(shields.size(), 3u);
    EXPECT_EQ(std::tuple(shields[0]->SiblingIndex(), shields[1]->SiblingIndex(), shields[2]->LocalPosition().x),
              std::tuple(2, 4, 3.0f));
}

TEST_F(LevelFormatTest, AMissingLevelFallsBackAndADamagedOneKeepsWhatWasRead) {
    for (const std::string name : {"Nowhere", "../Levels/Level_1"}) {
        const GameObject* root = BuildLevel(name);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->Name(), name);
        // The fallback is a level with content, not just an empty root under the name asked for.
        EXPECT_TRUE(root->GetComponentInChildren<EnemyMage>());
        EXPECT_THAT(Errors.Take(), ElementsAre("Binary level asset not found: " + name));
    }

    Bytes asset = LevelWithEveryExtension();
    // Without its last byte the level ends too early. The plant's 9 had been read by then, while
    // the cage shows 1 instead of the 255 that was written.
    asset.pop_back();
    const GameObject* partial = Load(asset);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->GetComponentInChildren<EnemyPlant>()->LevelToDecrease, 9);
    EXPECT_EQ(partial->GetComponentInChildren<UnitInCage>()->CageHealthLevel, 1);
    EXPECT_THAT(Errors.Take(), ElementsAre("Wrong binary format in level: Test", HasSubstr("ends too early")));
}

TEST_F(LevelFormatTest, LongRunOfCutAndCorruptedLevelsIsSurvived) {
    const Bytes asset = LevelWithEveryExtension();
    // Each level is destroyed and freed before the next, so objects do not pile up over the long
    // run, and taking the messages leaves the log empty for the next round.
    const auto loadDamaged = [&](const Bytes& damaged) {
        Destroy(Load(damaged));
        FreeRetired();
        return Errors.Take();
    };
    // Tries each length from nothing up to one byte short; the complete asset is left out because
    // it would load without the message.
    for (auto end = asset.begin(); end != asset.end(); ++end)
        ASSERT_THAT(loadDamaged({asset.begin(), end}), testing::Contains("Wrong binary format in level: Test"));

    // A fixed seed, so a failing run can be repeated.
    RandomGenerator random(4);
    for (int run = 0; run < 1000; ++run) {
        Bytes damaged = asset;
        // The upper bound of Range is excluded, so one to four bytes are overwritten, at indices
        // inside the asset and with values from 0 to 255.
        for (int left = random.Range(1, 5); left > 0; --left)
            damaged[random.Range(0, static_cast<int>(asset.size()))] = static_cast<std::uint8_t>(random.Range(0, 256));
        // The messages are not checked here, since a changed byte may still make a readable level.
        loadDamaged(damaged);
    }
}

} // namespace
} // namespace Quillmere
