// One full frame of the lawn game (every manager, the physics step, the crowd) while a crew of 20
// mows a lawn of 10,000, 40,000 or 160,000 blades, steered by a scripted thumb in circles (mostly
// over cut ground) or in a spiral over fresh grass; and what a blade costs: its memory, and the
// time to scatter a 200 × 200 grid (or the largest authored level) with the frame that follows, at
// once or a batch a frame; and the frames of a new game on the largest level.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "FrameTimes.h"
#include "GameStage.h"
#include "frame/CoreGameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/level/LevelFile.h"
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
    if (!stage.Running()) {
        state.SkipWithError("the game is not running: the frames would be those of a paused game");
        return;
    }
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
BENCHMARK(GameFrame)->Arg(100)->Arg(200)->Arg(400)->Iterations(2400)->Repetitions(5)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

// The crew on fresh grass all the time: the thumb steers an outward spiral whose turns lie a
// crew's width apart, so the ground ahead is always uncut (about eight blades a frame). Each
// repetition grows its lawn anew; the smallest lawn holds the whole spiral.
constexpr float kSpiralPitch = 7.0f;  // units between turns, about the crew's width
constexpr float kMowerSpeed = 6.0f;   // units a second, about the crew's walk
constexpr int kFreshFrames = 720;
constexpr float kFreshCutterScale = 2.0f;  // a cutter upgraded a few times

void QueueSpiral(GameStage& stage, int fromFrame, int frames) {
    stage.Input().PressAt(fromFrame, kThumb);
    stage.Input().MoveAt(fromFrame + 1, kThumb);
    constexpr float kPi = 3.14159265f;
    for (int i = 2; i < frames; ++i) {
        // At a steady speed, a spiral of constant pitch turns by 2·sqrt(π·v·t / pitch).
        const float t = static_cast<float>(i) / 60.0f;
        const float a = 2 * std::sqrt(kPi * kMowerSpeed * t / kSpiralPitch);
        stage.Input().MoveAt(fromFrame + i, kThumb + Platform::Vec2{std::cos(a), std::sin(a)} * kStickRadius);
    }
}

void GameFrameFreshGrass(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    GameStage stage(cells, 20, 1'000'000, kFreshCutterScale);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    const int blades = stage.Level().levelGrassCount;
    stage.Play();
    const int start = static_cast<int>(Platform::Time::frameCount()) + 1;
    QueueSpiral(stage, start, kFreshFrames + 200);
    stage.Engine().RunFrames(60);  // the crew gathers behind the mower
    if (!stage.Running()) {
        state.SkipWithError("the game is not running: the frames would be those of a paused game");
        return;
    }
    const int cutBefore = stage.Level().cuttedGrassCount;
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        stage.Engine().Step();
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1e3);
    }
    const auto frames = static_cast<double>(ms.size());
    ReportFrameTimes(state, std::move(ms));
    state.counters["blades"] = blades;
    state.counters["cut_per_frame"] = static_cast<double>(stage.Level().cuttedGrassCount - cutBefore) / frames;
}
BENCHMARK(GameFrameFreshGrass)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(kFreshFrames)
    ->Repetitions(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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

// Every blade gone, and the frame that takes them out of the world: a bare lawn to grow again.
void ClearLawn(GameStage& stage) {
    CustomGame::GrassLevelManager& level = stage.Level();
    for (Platform::Transform* child : level.grassHolder->Tf().Children()) Platform::Destroy(child->Object());
    level.grasses.clear();
    stage.Engine().Step();
}

// A lawn grown again, and the frame in which its new colliders join the physics world: what a
// level's spawn costs the frame that shows it.
void RegrowAndStep(benchmark::State& state, GameStage& stage) {
    CustomGame::GrassLevelManager& level = stage.Level();
    double spawnMs = 0, frameMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearLawn(stage);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        level.spawnGrassOnArea();
        const auto t1 = std::chrono::steady_clock::now();
        stage.Engine().Step();
        const auto t2 = std::chrono::steady_clock::now();
        spawnMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        frameMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["spawn_ms"] = spawnMs / n;
    state.counters["frame_ms"] = frameMs / n;
    state.counters["blades"] = static_cast<double>(level.grasses.size());
}

// The scatter of a 200 × 200 grid on a flat lawn (rays, rules and 40,000 blades instantiated) and
// its frame.
void GrassSpawn200(benchmark::State& state) {
    GameStage stage(200, 1, 10);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    RegrowAndStep(state, stage);
}
BENCHMARK(GrassSpawn200)->Iterations(5)->Unit(benchmark::kMillisecond);

// The same grown as the game grows it, a batch of blades a frame with the frame after each batch:
// the longest of those frames, and all of them together.
void GrassSpawn200Staged(benchmark::State& state) {
    GameStage stage(200, 1, 10);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    CustomGame::GrassLevelManager& level = stage.Level();
    double worst = 0, totalMs = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearLawn(stage);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        level.beginGrassLevel();
        for (bool done = false, first = true; !done; first = false) {
            // The candidate points are drawn in the first frame, with its batch.
            const auto t0 = first ? start : std::chrono::steady_clock::now();
            done = level.growGrass(CustomGame::LevelManager::kBladesPerFrame);
            stage.Engine().Step();
            const auto t1 = std::chrono::steady_clock::now();
            worst = std::max(worst, std::chrono::duration<double, std::milli>(t1 - t0).count());
            ++frames;
        }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["max_frame_ms"] = worst;
    state.counters["total_ms"] = totalMs / n;
    state.counters["frames"] = frames / n;
    state.counters["blades"] = static_cast<double>(level.grasses.size());
}
BENCHMARK(GrassSpawn200Staged)->Iterations(5)->Unit(benchmark::kMillisecond);

// The largest authored level with a crew of five on it, its grass grown; none (the benchmark
// skipped with the reason) when it cannot be had.
std::unique_ptr<GameStage> Level10Stage(benchmark::State& state) {
    const CustomGame::LevelFileResult file = CustomGame::LevelFile::Load(std::filesystem::path(LC_LEVELS_DIR) / "level10.json");
    if (!file.ok) {
        state.SkipWithError(file.error.c_str());
        return nullptr;
    }
    auto stage = std::make_unique<GameStage>(file.level, 5, 100);
    if (!stage->Ready()) {
        state.SkipWithError("the level did not grow its grass");
        return nullptr;
    }
    return stage;
}

// The same on the largest authored level, with its crew on it.
void Level10Spawn(benchmark::State& state) {
    const std::unique_ptr<GameStage> staged = Level10Stage(state);
    if (!staged) return;
    GameStage& stage = *staged;
    RegrowAndStep(state, stage);
}
BENCHMARK(Level10Spawn)->Iterations(5)->Unit(benchmark::kMillisecond);

// A new game on the largest authored level while the game runs: every frame from its start until
// the level is ready (grass grown, navigation mesh in) and a second after, each padded to the
// 60 Hz frame the display gives, so that work moved off the frame thread gets the time it has in
// the running game. The longest frame is the hitch a player sees.
void Level10SpawnFrames(benchmark::State& state) {
    const std::unique_ptr<GameStage> staged = Level10Stage(state);
    if (!staged) return;
    GameStage& stage = *staged;
    stage.Play();
    for (int i = 0; i < 30; ++i) stage.Engine().Step();
    constexpr auto kPeriod = std::chrono::microseconds(16667);
    std::vector<double> frames;
    double worst = 0;
    int framesToReady = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A level ends with at most a twentieth of its blades standing: the rest were cut, a few a
        // frame, long before.
        std::vector<Platform::Transform*>& blades = stage.Level().grasses;
        for (size_t i = blades.size() / 20; i < blades.size(); ++i) Platform::Destroy(blades[i]->Object());
        blades.resize(blades.size() / 20);
        for (int i = 0; i < 3; ++i) stage.Engine().Step();
        state.ResumeTiming();
        Core::CoreGameManager::Instance()->OnNewGame();  // runs its steps from the next frame on
        int readyAt = -1;
        for (int i = 0; i < 60 + std::max(readyAt, 0) && i < 600; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            stage.Engine().Step();
            const auto t1 = std::chrono::steady_clock::now();
            const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
            frames.push_back(ms);
            worst = std::max(worst, ms);
            if (readyAt < 0 && stage.LevelReady()) readyAt = i;
            std::this_thread::sleep_until(t0 + kPeriod);
        }
        framesToReady = readyAt;
    }
    ReportFrameTimes(state, frames);
    state.counters["max_ms"] = worst;
    state.counters["frames_to_ready"] = framesToReady;
}
BENCHMARK(Level10SpawnFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
