/*
 * Compares adding speed to position for a thousand entities through a World filter with the same
 * loop over two plain vectors. Both report the time per entity, so that the two figures can be set
 * side by side.
 */
#include "engine/ecs/World.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int EntityCount = 1000;

struct Position {
    float Value = 0;
};
struct Speed {
    float Value = 1;
};

void ReportTimePerEntity(benchmark::State& state) {
    // The rate is entities per second over all iterations, and inverting it gives seconds per
    // entity: an iteration of 2 microseconds reads as 2 nanoseconds.
    state.counters["per_entity"] = {EntityCount,
                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert};
}

void WalkTwoComponentFilter(benchmark::State& state) {
    Engine::World world;
    for (int i = 0; i < EntityCount; ++i)
        world.Create(Position{}, Speed{});

    for (auto _ : state) {
        for (auto [entity, position, speed] : world.Filter<Position, Speed>())
            position.Value += speed.Value;
        benchmark::ClobberMemory();
    }
    ReportTimePerEntity(state);
}
BENCHMARK(WalkTwoComponentFilter);

// The floor against which the filter is judged.
void WalkTwoPlainVectors(benchmark::State& state) {
    std::vector<Position> positions(EntityCount);
    std::vector<Speed> speeds(EntityCount);
    // Lets the buffers escape, so that ClobberMemory below counts as reading them and the
    // additions cannot be optimised away.
    benchmark::DoNotOptimize(positions.data());
    benchmark::DoNotOptimize(speeds.data());

    for (auto _ : state) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            positions[i].Value += speeds[i].Value;
        benchmark::ClobberMemory();
    }
    ReportTimePerEntity(state);
}
BENCHMARK(WalkTwoPlainVectors);

} // namespace
