/*
 * Times Animator::UpdateAll over sixty prefab instances in a live Runtime; building the scene and
 * running its first frame stay outside the timed loop.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Files.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Template.h"
#include "game/combat/attack/HitRelay.h"
#include "game/frame/tables/Tables.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// Thirty warriors who fight and thirty enemies who breathe.
void AnimateABusyField(benchmark::State& state) {
    // Declared before the runtime, so that it is destroyed after it and the data folder outlasts
    // whatever uses it.
    const TemporaryFolder dataFolder;
    Runtime runtime({.AssetFolders = {ProgramFolder() / "assets"}, .Machine = {.DataFolder = dataFolder.Path()}});
    Quillmere::RegisterComponentTypes();
    for (int i = 0; i < 30; ++i) {
        GameObject& warrior = Template::Require("Prefabs/Units/Warrior3").Instantiate();
        // Their blows are announced to a battle, and there is none here.
        for (Component* listener : warrior.GetComponentsInChildren<Quillmere::WarriorAnimationsListener>())
            listener->Destroy();
        warrior.GetComponentInChildren<Animator>()->SetBool("Attack", true);
        Template::Require("Prefabs/Level/Enemies/Skeleton").Instantiate();
    }
    // The runtime steps the animators once a frame, and an animator makes its rig at its first
    // step, so this frame keeps that single cost out of the measurement.
    runtime.Step(1.0f / 60);

    for (auto _ : state)
        Animator::UpdateAll();
}
BENCHMARK(AnimateABusyField)->Unit(benchmark::kMicrosecond);

} // namespace
