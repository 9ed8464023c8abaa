/*
 * Checks how pooled objects are made, handed out, taken back and made anew. The fixture writes
 * small assets, lists them in the pool config and then registers the pool, so the tests can spawn
 * by type name. Waiting objects hang in the scene under a shelf for their type, which lets a test
 * count them as children.
 */
#include "game/services/pool/Pool.h"

#include "engine/scene/Scene.h"
#include "game/config/PoolConfig.h"
#include "game/data/Data.h"
#include "game/frame/tables/Tables.h"
#include "support/RuntimeTest.h"

namespace Quillmere {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Pools : public Testing::RuntimeTest {
protected:
    Pools() {
        RegisterComponentTypes();
        AddAsset("Plain", R"({"PoolItemDefault": {}})");
        AddAsset("Timed", R"({"PoolItemTime": {"_lifeTime": 0.5, "_resetScaleOnDespawn": true}})");
        AddAsset("Sparks", R"({"scale": 2, "PoolItemParticleSystem": {"_lifeTime": 0.1}})");
        AddAsset("NoItem", "{}");
        Data::Create();
        PoolConfig& config = Data::Configs().Pool.Set({});
        // The last two fail in different ways: NoItem has an asset but no pool item component, and
        // Absent is listed without any asset behind it.
        for (const char* type : {"Plain", "Timed", "Sparks", "NoItem", "Absent"})
            config.PoolItemInfos[type] = GameObjectLink(type);
        Service::Create();
        Service::Register<Pool>();
    }

    static GameObject* Spawn(std::string_view type) { return Service::Pool().SpawnObject(type); }
};

TEST_F(Pools, HandOutWhatCameBackLastAndNeverToTwoOwners) {
    GameObject* first = Spawn("Plain");
    GameObject* second = Spawn("Plain");
    GameObject* destroyed = Spawn("Plain");
    // The first object is returned twice on purpose. If the second return counted, it would wait
    // in two places and later go to two owners.
    for (GameObject* returned : {first, second, first, destroyed})
        ReturnToPool(returned);
    destroyed->Destroy();
    EXPECT_FALSE(first->IsActiveSelf());

    GameObject* made = Spawn("Plain");
    EXPECT_THAT(made, testing::Not(testing::AnyOf(nullptr, first, second, destroyed)))
        << "the destroyed one on top is dropped for a new one, and those below it keep waiting";
    EXPECT_EQ(Spawn("Plain"), second);
    EXPECT_EQ(Spawn("Plain"), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_THAT(Spawn("Plain"), testing::Not(testing::AnyOf(nullptr, first, second, made)));
}

TEST_F(Pools, PreloadingCountsThoseThatWaitAlready) {
    ReturnToPool(Spawn("Plain"));
    // Three is the total to have waiting, so with one on the shelf already, two more are made.
    Service::Pool().PreloadItem("Plain", 3);
    const GameObject& shelf = *Scene::Current().Root().FindChild("Pool")->FindChild("Plain");
    EXPECT_EQ(shelf.ChildCount(), 3);
    Spawn("Plain");
    EXPECT_EQ(shelf.ChildCount(), 2);
}

TEST_F(Pools, TimedItemsReturnByThemselvesAndComeBackAtTheirOwnScale) {
    for (const auto& [type, scale] : {std::pair("Timed", 1.0f), {"Sparks", 2.0f}}) {
        GameObject* item = Spawn(type);
        // The change must not survive the return. Each item comes back at its asset's own scale, 1
        // for Timed and 2 for Sparks, so resetting to a fixed 1 would fail.
        item->SetLocalScale(Vector3(7));
        Step(3);
        EXPECT_TRUE(item->IsActiveSelf());
        Wait(0.5f);
        EXPECT_FALSE(item->IsActiveSelf());
        ASSERT_EQ(Spawn(type), item);
        EXPECT_EQ(item->LocalScale(), Vector3(scale));
        Step(3);
        EXPECT_TRUE(item->IsActiveSelf()) << "its time starts anew";
    }
}

TEST_F(Pools, WhatCannotBeMadeIsLoggedAndSkipped) {
    for (const char* type : {"", "Unlisted", "NoItem", "Absent"})
        EXPECT_EQ(Spawn(type), nullptr);
    // Three messages for four names: an empty name gives null without an error.
    EXPECT_THAT(Errors.Take(), ElementsAre(HasSubstr("Unlisted"), HasSubstr("NoItem"), HasSubstr("Absent")));
    // An object made before the missing component was noticed must not be left behind in the
    // scene.
    EXPECT_EQ(Scene::Current().Root().FindChild("NoItem"), nullptr);
}

TEST_F(Pools, AnAnimatorsEffectAppearsWhereItsObjectIsAfterTheDelay) {
    GameObject& actor = Make(R"({"Animator": {"states": {"Fall": {"behaviours": {
        "AnimatorPoolEffectSpawner": {"_poolItem": "Plain", "_offset": [0, 1, 0], "_delay": 0.5}}}}}})");
    Wait(0.4f);
    EXPECT_EQ(Scene::Current().Find<IPoolItem>(), nullptr);
    // Moved at 0.4 s, while the 0.5 s delay is still running. The place must therefore be worked
    // out when the effect appears: (3, 0, 4) plus the offset (0, 1, 0) gives (3, 1, 4).
    actor.SetPosition({3, 0, 4});
    Wait(0.2f);
    ASSERT_NE(Scene::Current().Find<IPoolItem>(), nullptr);
    EXPECT_EQ(Scene::Current().Find<IPoolItem>()->Object().Position(), Vector3(3, 1, 4));
}

} // namespace
} // namespace Quillmere
