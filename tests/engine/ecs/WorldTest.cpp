/*
 * Checks the life of entities and components in a world, and the order and timing with which
 * filters follow changes. The filter tests create entities whose score equals their place of
 * creation, change some of them, and read the scores back through one common filter. A list of
 * scores therefore shows both which entities a filter holds and in what order. Several tests make
 * their changes in the middle of a walk, where the filter being walked behaves differently from
 * the others.
 */
#include "engine/ecs/World.h"

#include <gmock/gmock.h>

#include <string>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Name {
    std::string Text;
};
struct Score {
    int Points = 0;
};
struct Marked {};
struct Hidden {};

// In a new world the score, the index in the returned vector and the entity number all agree, so
// the tests can use one for another.
std::vector<Entity> CreateMarked(World& world, int count) {
    std::vector<Entity> entities;
    entities.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        entities.push_back(world.Create(Score{i}, Marked{}));
    return entities;
}

// Marked has no data, so the loop binds only the entity and its score. The order in which a filter
// names its components does not matter: called during a walk over Score and Marked, this reads the
// very filter that is being walked.
std::vector<int> MarkedScores(World& world) {
    std::vector<int> scores;
    for (auto [entity, score] : world.Filter<Marked, Score>(Without<Hidden>))
        scores.push_back(score.Points);
    return scores;
}

TEST(World, EntityLivesFromCreationUntilItsLastComponentGoes) {
    World world;
    const Entity entity = world.Create();
    // Removing a component that was never there does not end an entity, even one that has no
    // components yet.
    world.Remove<Score>(entity);
    EXPECT_TRUE(world.IsAlive(entity));

    world.Add(entity, Score{1}, Marked{});
    // A second Marked is accepted and counted once, whereas a second Score throws, as a later test
    // shows.
    world.Add<Marked>(entity);
    world.Remove<Score>(entity);
    EXPECT_TRUE(world.IsAlive(entity));
    EXPECT_EQ(world.Count<Marked>(), 1);

    world.Remove<Marked>(entity);
    EXPECT_FALSE(world.IsAlive(entity));
    EXPECT_EQ(world.EntityCount(), 0);
}

TEST(World, EndedEntityNeverReachesTheSuccessorOfItsNumber) {
    World world;
    const auto old = CreateMarked(world, 3);
    world.Destroy(old[0]);
    world.Destroy(old[2]);
    const Entity successor = world.Create(Marked{});
    // Freed numbers are handed out again, the last freed first: 2 and then 0.
    EXPECT_EQ(successor.Number, 2);
    EXPECT_EQ(world.Create().Number, 0);
    EXPECT_EQ(world.Add<Score>(successor).Points, 0);

    // The first of these shares its number with the living successor, so the number alone cannot
    // decide whether an entity is alive.
    for (const Entity absent : {old[2], Entity{}}) {
        EXPECT_FALSE(world.IsAlive(absent));
        EXPECT_FALSE((world.HasAny<Marked, Score>(absent)));
        EXPECT_EQ(world.TryGet<Score>(absent), nullptr);
        EXPECT_THROW(world.Add<Hidden>(absent), std::logic_error);
        // Removing from or destroying an ended entity does nothing, while adding to one throws.
        world.Remove<Marked>(absent);
        world.Destroy(absent);
    }
    EXPECT_TRUE((world.Has<Marked, Score>(successor)));
    EXPECT_EQ(world.EntityCount(), 3);
}

TEST(World, FailedLookupAndSecondAddThrowAndNameTheComponent) {
    World world;
    const Entity entity = world.Create(Score{7});
    EXPECT_THAT([&] { world.Get<Name>(entity); }, ThrowsMessage<std::logic_error>(HasSubstr("Name")));
    EXPECT_THAT([&] { world.Add(entity, Score{8}); }, ThrowsMessage<std::logic_error>(HasSubstr("Score")));
    EXPECT_THROW(world.GetFirst<Name>(), std::logic_error);
    // The refused Add has left the 7 in place. GetOrAdd returns what is there, and only Set
    // overwrites it.
    EXPECT_EQ(world.GetOrAdd<Score>(entity).Points, 7);
    EXPECT_EQ(world.Set(entity, Score{9}).Points, 9);
}

TEST(World, ComponentReferenceSurvivesWhateverElseHappens) {
    World world;
    const std::string text(100, 'q');
    const Entity other = world.Create(Name{"other"});
    const Entity entity = world.Create(Name{text});
    const Name& name = world.Get<Name>(entity);

    world.Destroy(other);
    // So many new components call for more storage, yet the one already referred to must keep its
    // address.
    for (int i = 0; i < 5000; ++i)
        world.Create(Name{"more"});
    EXPECT_EQ(&name, &world.Get<Name>(entity));

    world.Destroy(entity);
    // The text is still readable after its entity has ended, so code that holds a component may
    // destroy the entity and finish its work.
    EXPECT_EQ(name.Text, text);
}

TEST(Filter, YieldsInOrderOfArrivalAndTheLastFillsAGap) {
    World world;
    // Asked for before any entity exists, the filter records arrivals from the start.
    world.KeepOrder<Score, Marked>(Without<Hidden>);
    const auto entities = CreateMarked(world, 5);

    world.Add<Hidden>(entities[1]);
    // From 0 1 2 3 4, hiding 1 lets the last, 4, take its place. Destroying 0 then moves 3 to the
    // front, and 1 comes back at the end.
    EXPECT_THAT(MarkedScores(world), ElementsAre(0, 4, 2, 3));
    world.Destroy(entities[0]);
    EXPECT_THAT(MarkedScores(world), ElementsAre(3, 4, 2));
    world.Remove<Hidden>(entities[1]);
    EXPECT_THAT(MarkedScores(world), ElementsAre(3, 4, 2, 1));
}

TEST(Filter, MadeLateStartsByNumberUnlessItHasOneComponent) {
    World world;
    const auto entities = CreateMarked(world, 3);
    // Losing and regaining Marked puts this entity last in the order of that component, which the
    // filter on Marked alone follows. The filter on two components is first made after this and
    // starts by number.
    world.Remove<Marked>(entities[0]);
    world.Add<Marked>(entities[0]);

    EXPECT_THAT(MarkedScores(world), ElementsAre(0, 1, 2));
    EXPECT_THAT(world.Filter<Marked>().ToVector(), ElementsAre(entities[2], entities[1], entities[0]));
}

TEST(Filter, WalkedOneChangesWhenItsOutermostWalkEndsAndOthersAtOnce) {
    World world;
    const auto entities = CreateMarked(world, 4);
    std::vector<int> met;
    for (auto [entity, score] : world.Filter<Score, Marked>(Without<Hidden>)) {
        met.push_back(score.Points);
        if (entity != entities[0])
            continue;
        world.Create(Score{9}, Marked{});
        world.Add<Hidden>(entities[1]);
        // The walk still holds the hidden entity and lacks the new one, while the count of Marked
        // has already risen to 5.
        EXPECT_THAT(MarkedScores(world), ElementsAre(0, 1, 2, 3));
        EXPECT_EQ(world.Count<Marked>(), 5);
    }
    EXPECT_THAT(met, ElementsAre(0, 1, 2, 3));
    // When the walk ends, 9 joins at the back and then fills the gap that 1 leaves.
    EXPECT_THAT(MarkedScores(world), ElementsAre(0, 9, 2, 3));
}

TEST(Filter, WalkStepsOverWhatHasLostItsComponents) {
    World world;
    const auto entities = CreateMarked(world, 4);
    const auto filter = world.Filter<Score, Marked>(Without<Hidden>);
    std::vector<int> met;
    for (auto [entity, score] : filter) {
        met.push_back(score.Points);
        if (entity != entities[0])
            continue;
        world.Remove<Marked>(entity);
        world.Remove<Score>(entities[1]);
        world.Destroy(entities[2]);
        // The newcomer takes over the number of an entity still ahead in the walk, and must not be
        // met in its place.
        EXPECT_EQ(world.Create(Score{9}, Marked{}).Number, entities[2].Number);
        // Count and First already pass over the three that were lost and do not yet see the
        // newcomer, so only the last entity remains.
        EXPECT_EQ(filter.Count(), 1);
        EXPECT_EQ(filter.First(), entities[3]);
    }
    EXPECT_THAT(met, ElementsAre(0, 3));
    EXPECT_THAT(MarkedScores(world), ElementsAre(3, 9));
}

TEST(Filter, WalkThatIsLeftEarlyStillEnds) {
    World world;
    const auto entities = CreateMarked(world, 3);
    const auto hideAndThrow = [&](Entity entity) -> bool {
        world.Add<Hidden>(entity);
        throw std::runtime_error("left");
    };
    // The exception leaves the walk at its first entity. If the walk did not end on that path, the
    // hidden entity would stay in the filter and later changes would go on waiting.
    EXPECT_THROW((world.Filter<Score, Marked>(Without<Hidden>).Find(hideAndThrow)), std::runtime_error);
    EXPECT_THAT(MarkedScores(world), ElementsAre(2, 1));
}

TEST(Filter, SearchesAndBulkChanges) {
    World world;
    const auto entities = CreateMarked(world, 4);
    const auto filter = world.Filter<Marked, Score>();
    EXPECT_EQ(filter.Find([](const Score& score) { return score.Points > 1; }), entities[2]);
    EXPECT_FALSE(filter.Any([](Entity, const Score& score) { return score.Points > 3; }));
    EXPECT_THAT(filter.FindAll([](Entity entity) { return entity.Number % 2; }), ElementsAre(entities[1], entities[3]));

    world.Add<Hidden>(entities[1]);
    // The hidden entity escapes this. It then loses Marked but keeps Score and Hidden, so it lives
    // on outside the filter.
    world.DestroyAll<Score>(Without<Hidden>);
    world.RemoveAll<Marked>();
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_THAT(world.AllEntities(), ElementsAre(entities[1]));
}

} // namespace
} // namespace Engine
