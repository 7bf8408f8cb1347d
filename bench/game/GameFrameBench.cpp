// One full frame of the lawn game (every manager, the physics step, the crowd) while a crew of 20
// mows a lawn of 10,000, 40,000 or 160,000 blades, steered in circles by a scripted thumb; and what
// a blade costs: its memory, and the time to scatter a 200 × 200 grid.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "FrameTimes.h"
#include "GameStage.h"
#include "game/GrassLevelManager.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace {

using GameBench::GameStage;

constexpr Platform::Vec2 kThumb{540, 420};
constexpr float kStickRadius = 150;

// The thumb turns the stick around every three seconds: the crew mows circles of about three
// units, inside the smallest lawn, so that every lawn gives the crew the same work.
void QueueCircle(GameStage& stage, int fromFrame, int frames) {
    stage.Input().PressAt(fromFrame, kThumb);
    stage.Input().MoveAt(fromFrame + 1, kThumb);
    for (int i = 2; i < frames; ++i) {
        const float a = static_cast<float>(i) * 0.033f;
        stage.Input().MoveAt(fromFrame + i, kThumb + Platform::Vec2{std::cos(a), std::sin(a)} * kStickRadius);
    }
}

void GameFrame(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    GameStage stage(cells, 20, 1'000'000);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    const int blades = stage.Level().levelGrassCount;
    stage.Play();
    const int start = static_cast<int>(Platform::Time::frameCount()) + 1;
    QueueCircle(stage, start, 100'000);
    stage.Engine().RunFrames(120);  // the crew spreads into its ring and starts mowing
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        stage.Engine().Step();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1e3);
    }
    ReportFrameTimes(state, std::move(ms));
    state.counters["blades"] = blades;
    state.counters["cut"] = stage.Level().cuttedGrassCount;
}
BENCHMARK(GameFrame)->Arg(100)->Arg(200)->Arg(400)->Iterations(2400)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMicrosecond);

size_t HeapInUse() { return mallinfo2().uordblks; }

// A second scatter over the same lawn: everything a blade brings (object, components, physics
// record and grid entry, handle slot, list entry) divided by the blades it added.
void BladeMemory(benchmark::State& state) {
    GameStage stage(200, 1, 10);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    CustomGame::GrassLevelManager& level = stage.Level();
    double perBlade = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        const size_t count = level.grasses.size();
        level.spawnGrassOnArea();
        stage.Engine().Step();  // new colliders join the physics world at the end of the frame
        const size_t added = level.grasses.size() - count;
        perBlade = added ? static_cast<double>(HeapInUse() - before) / static_cast<double>(added) : 0;
    }
    state.counters["bytes_per_blade"] = perBlade;
}
BENCHMARK(BladeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The scatter of a 200 × 200 grid on a flat lawn: rays, rules and 40,000 blades instantiated.
void GrassSpawn200(benchmark::State& state) {
    GameStage stage(200, 1, 10);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    CustomGame::GrassLevelManager& level = stage.Level();
    for (auto _ : state) {
        state.PauseTiming();
        for (Platform::Transform* child : level.grassHolder->Tf().Children()) Platform::Destroy(child->Object());
        level.grasses.clear();
        stage.Engine().Step();
        state.ResumeTiming();
        level.spawnGrassOnArea();
    }
    state.counters["blades"] = static_cast<double>(level.grasses.size());
}
BENCHMARK(GrassSpawn200)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
