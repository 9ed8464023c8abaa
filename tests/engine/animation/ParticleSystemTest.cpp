/*
 * Lets particle systems run through simulated time and checks where their particles are and how
 * many are alive, against plain motion formulas.
 */
#include "engine/animation/ParticleSystem.h"

#include "support/RuntimeTest.h"

namespace Engine {
namespace {

using ParticleSystemTest = Testing::RuntimeTest;

TEST_F(ParticleSystemTest, ABurstFliesFromWhereItsObjectIsAndComesAgainWhenSwitchedOn) {
    GameObject& effect = Make(R"({"ParticleSystem": {"shapes": [{"shape": "sphere"}],
        "burst": 4, "life": 1, "speed": 2, "gravity": 8}})");
    const auto& particles = effect.RequireComponent<ParticleSystem>();
    effect.SetPosition({10, 0, 0});
    // After 0.5 seconds, gravity has pulled each particle down by 8 * 0.5 * 0.5 / 2 = 1, and its
    // speed has carried it 2 * 0.5 = 1 sideways from x = 10, where the object was moved before the
    // first step.
    Wait(0.5f);
    ModelList list;
    particles.Collect(list);
    ASSERT_EQ(list.Instances().size(), 4);
    for (const ModelInstance& instance : list.Instances()) {
        EXPECT_NEAR(instance.World[3].y, -1, 1e-3f);
        EXPECT_NEAR(std::hypot(instance.World[3].x - 10, instance.World[3].z), 1, 1e-3f);
    }
    Wait(0.6f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    // Switching on twice must leave one burst of 4 and not 8, and without waiting for a step.
    for (int i = 0; i < 2; ++i) {
        effect.SetActive(false);
        effect.SetActive(true);
    }
    EXPECT_EQ(particles.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, AStreamKeepsItsRate) {
    const auto& particles = Make(R"({"ParticleSystem": {"shapes": [{"shape": "sphere"}], "rate": 5, "life": 2}})")
                                .RequireComponent<ParticleSystem>();
    // With 5 particles a second that live for 2 seconds, 10 are alive at a time. The extra 0.1
    // keeps the count away from the moment when one is born or dies.
    Wait(5.1f);
    EXPECT_EQ(particles.ParticleCount(), 10);
}

} // namespace
} // namespace Engine
