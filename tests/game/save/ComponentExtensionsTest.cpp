/*
 * Checks to the byte how the components of an entity with a persistent id are written to the world
 * section and applied again. Each Sample pairs a component with the hex of its fields, and one
 * loop wraps it in a section with a single record, writes it, applies it and writes it once more.
 * Written and Apply use EcsWorldExtension alone, while the last test hands whole saves to
 * RootExtension. A sample's place in the list serves as its adapter's index, so the list and the
 * adapter table must keep the same order.
 */
#include "engine/ecs/World.h"
#include "game/components/AnalyticsComponents.h"
#include "game/components/BuildingComponents.h"
#include "game/components/CombatComponents.h"
#include "game/components/FieldComponents.h"
#include "game/components/IdentityComponents.h"
#include "game/components/RewardComponents.h"
#include "game/components/StageComponents.h"
#include "game/components/UnitComponents.h"
#include "game/save/EcsWorldExtension.h"
#include "support/ContextTest.h"
#include "support/Hex.h"

namespace Quillmere {
namespace {

using Testing::FromHex;
using testing::SizeIs;

// A component, and the bytes that its fields must become.
struct Sample {
    template <class T>
    Sample(const T& component, std::string_view fields) : Types(SavedTypes<T>), Fields(fields) {
        // std::function needs a target that can be copied, so the component sits behind a shared
        // pointer, and each call adds a fresh copy of it to the world.
        const auto kept = std::make_shared<T>(Copy(component));
        AddTo = [kept](World& world, Entity entity) { world.Add(entity, Copy(*kept)); };
    }

    static auto Copy(const auto& component) { return component; }
    // The building is rebuilt from its values, with a new Observable around the level, instead of
    // being copied.
    static BuildingComponent Copy(const BuildingComponent& building) {
        return {building.Owned, Observable(building.LocalLevel.Value())};
    }

    std::span<const ComponentType> Types;
    // Only a view: it has to point to text that outlives the sample, as the literals in Samples
    // do.
    std::string_view Fields;
    std::function<void(World&, Entity)> AddTo;
};

// In the order of the adapters' indexes.
std::vector<Sample> Samples() {
    // Integers and floats are little-endian, and texts carry their length in bytes, so the two
    // bytes of one accented letter give 02. Large numbers are saved as text: 2.5 becomes 03
    // 322e35. Fields that are not saved are missing from the hex: of PortalBoxAnalyticsComponent
    // only the 40 appears, as 28000000.
    return {
        {HealthComponent{1e20, 2.5}, "05 31452b3230 03 322e35"},
        {GatesComponent{GatesUnlockStage::RewardWillBeClaimed}, "06000000"},
        {DefeatedComponent{}, ""},
        {PositionComponent{{258, -1}}, "02010000 ffffffff"},
        {LevelComponent{7}, "07000000"},
        {BuildingComponent{true, Observable(9)}, "01 09000000"},
        {BuildingProduceComponent{0x0102030405, 1.5}, "0504030201000000 000000000000f83f"},
        {AutomatedProduceComponent{}, ""},
        {FieldRewardComponent{.Claimed = true, .DestroyEntityOnClaim = false}, "01 00"},
        {GoldRewardComponent{12}, "02 3132"},
        {HammersRewardComponent{3}, "01 33"},
        {CrystalsRewardComponent{5}, "05000000"},
        {ChestRewardComponent{"abc"}, "03 616263"},
        {DamageAnalyticsComponent{2, 3, 4, 5, "", {{9, 1}, {6, 2}}},
         "0000000000000040 03000000 04000000 05000000 00 02000000 09000000 01000000 06000000 02000000"},
        {StagecoachComponent{2, 1, 3}, "00000040 0000803f 03000000"},
        {PortalBoxAnalyticsComponent{40, 1, 2, 3, 4, "a", "b"}, "28000000"},
        {BaffedEntityComponent{4}, "04000000"},
        {BafferComponent{{{1, 2}, {3, 4}}, 2, 1}, "02000000 01000000 02000000 03000000 04000000 00000040 0000803f"},
        {CollectTimeAnalyticsComponent{0.5f}, "0000003f"},
        {CageComponent{true}, "01"},
        {ChestAnalyticsDataComponent{"a", "b", "c", Publisher::SourceType::HardCurrency}, "0161 0162 0163 04000000"},
        {ItemSourceAnalyticsComponent{"\xc3\xa9"}, "02 c3a9"},
        {LevelTimeAnalyticsComponent{1, 2, 4, 8},
         "000000000000f03f 0000000000000040 0000000000001040 0000000000002040"},
    };
}

// A world section without destroyed ids, whose one record is that of "x".
Bytes SectionWithRecord(std::string_view adapters) {
    // No destroyed ids, one record, and a name of length 1. The argument supplies the rest: the
    // number of adapters, their indexes, and then for each a presence byte, followed by its fields
    // if it is 01.
    return FromHex(fmt::format("00000000 01000000 0178 {}", adapters));
}

Bytes Written(World& world) {
    BinaryWriter writer;
    EcsWorldExtension::WriteData(world, writer);
    return writer.Take();
}

void Apply(const Bytes& bytes, World& world) {
    BinaryReader reader(bytes);
    EcsWorldExtension section;
    section.ReadData(reader);
    section.ApplyData(world);
}

using SavedComponents = Testing::ContextTest;

TEST_F(SavedComponents, EachIsWrittenToTheByteAndComesBackPresentOrAbsent) {
    const std::vector<Sample> samples = Samples();
    // An adapter added without a sample is caught here, and the loop may then index both lists
    // with the same number.
    ASSERT_EQ(samples.size(), ComponentAdapters().size());
    for (std::size_t index = 0; index < samples.size(); ++index) {
        SCOPED_TRACE(index);
        const Sample& sample = samples[index];
        // The index is printed as one byte with three zero bytes behind it, which is little-endian
        // for indexes below 256: the last sample, 22, gives 16000000.
        const Bytes present = SectionWithRecord(fmt::format("01000000 {:02x}000000 01 {}", index, sample.Fields));
        const Bytes absent = SectionWithRecord(fmt::format("01000000 {:02x}000000 00", index));

        World original;
        sample.AddTo(original, original.Create(PersistentIdComponent{"x", sample.Types}));
        EXPECT_EQ(Written(original), present);

        World restored;
        // The entity is told which types it saves but doesn't have the component yet, so the
        // present record must add it and the absent record below must take it away again.
        restored.Create(PersistentIdComponent{"x", sample.Types});
        Apply(present, restored);
        EXPECT_EQ(Written(restored), present);
        // Whatever has a persistent id stands on a cell: a record without one is damaged.
        if (ComponentAdapters()[index].Type == ComponentTypeOf<PositionComponent>) {
            EXPECT_THROW(Apply(absent, restored), FormatError);
            continue;
        }
        Apply(absent, restored);
        EXPECT_EQ(Written(restored), absent);
    }
}

TEST_F(SavedComponents, RecordListsOnlyTheWantedAdaptersInAscendingOrder) {
    World world;
    world.Create(PersistentIdComponent{"x", SavedTypes<LevelComponent, IdComponent, DefeatedComponent>},
                 LevelComponent{2}, IdComponent{"id"}, CageComponent{true});
    // Two adapters, 2 and 4, in ascending order although the level was named first. The missing
    // DefeatedComponent is a lone 00, and the level is 01 with its 2. IdComponent has no adapter,
    // and CageComponent was not asked for, so neither appears.
    EXPECT_EQ(Written(world), SectionWithRecord("02000000 02000000 04000000 00 01 02000000"));
}

TEST_F(SavedComponents, ApplyingKeepsWatchersAndUnsavedFieldsAndRefusesForeignComponents) {
    World world;
    const Entity entity =
        world.Create(PersistentIdComponent{"x", SavedTypes<BuildingComponent, PortalBoxAnalyticsComponent>},
                     BuildingComponent{}, LevelComponent{3});
    world.Add<PortalBoxAnalyticsComponent>(entity).UnitCount = 8;
    Scope watcher;
    int seenLevel = 0;
    world.Get<BuildingComponent>(entity).LocalLevel.Changed += {watcher, [&](int, int level) { seenLevel = level; }};

    // The record lists the adapters 4, 5 and 15. Its level is marked absent, but the entity
    // doesn't save that type, so its LevelComponent stays and one error is logged. The building's
    // level 6 must be set on the existing observable for the watcher to see it.
    Apply(SectionWithRecord("03000000 04000000 05000000 0f000000 00 01 01 06000000 01 28000000"), world);

    EXPECT_EQ(seenLevel, 6);
    EXPECT_EQ(world.Get<PortalBoxAnalyticsComponent>(entity).UnitCount, 8);
    EXPECT_TRUE(world.Has<LevelComponent>(entity));
    EXPECT_THAT(Errors.Take(), SizeIs(1));
}

TEST_F(SavedComponents, DestroyedIdMarksEveryEntityThatHasIt) {
    World world;
    for (const char* id : {"x", "y", "x"})
        world.Create(PersistentIdComponent{id, {}});
    // The list names x twice and z, which no entity has; both entities called x are marked once
    // each, and y is left alone. The record count of -1 behind it is taken as no records.
    Apply(FromHex("03000000 0178 0178 017a ffffffff"), world);
    EXPECT_EQ((world.Count<DestroyedComponent, DestroyedFromSaveComponent>()), 2);
}

TEST(SaveFormat, RefusesWhatMakesNoSenseAndToleratesTheRest) {
    const auto read = [](std::string_view hex) { RootExtension::ReadData(FromHex(hex)); };
    // A save with one section, the world, up to a record "x" with one adapter. Each case appends
    // that adapter's index and data.
    const std::string record = "01000000 02000000 00000000 01000000 0178 01000000 ";
    for (const std::string& hex :
         std::vector<std::string>{"01000000 03000000",                                // no such section
                                  "01000000 ffffffff",                                // nor such
                                  "02000000 01000000 01000000 00000000 00000000",     // the perks twice
                                  "01000000 01000000 ffffff7f",                       // more perks than bytes
                                  "01000000 01000000 01000000 ffffffffff01",          // a length without an end
                                  record + "17000000 00",                             // no such adapter
                                  record + "09000000 01 0178",                        // gold that is no number
                                  record + "11000000 01 ffffffff 00000000 00000000"}) // a mask of negative size
        EXPECT_THROW(read(hex), FormatError) << hex;

    // Accepted are negative counts of sections and of perks, and a record with 07 as its presence
    // byte and bytes left over at the end.
    for (const std::string& hex :
         std::vector<std::string>{"ffffffff", "01000000 01000000 feffffff", record + "09000000 07 00 aabbcc"})
        EXPECT_NO_THROW(read(hex)) << hex;
}

} // namespace
} // namespace Quillmere
