// The GL driver drawing the lawn game offscreen, at a phone's portrait size: the draw calls of one
// frame of the largest authored level (40,000 blades), and the time the driver takes for a frame of
// a flat lawn of 10,000 and of 40,000 blades, mown by a crew of 20. There is no GPU on the build
// machines, so the times are the software rasterizer's: compare them with each other, not with a
// phone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "GameStage.h"
#include "game/GrassLevelManager.h"
#include "game/level/LevelFile.h"
#include "platform/app/Application.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace {

using GameBench::GameStage;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

struct Driver {
    std::unique_ptr<Platform::HeadlessGl> gl;
    std::unique_ptr<Platform::GlRenderer> renderer;
    std::string error;

    Driver() {
        gl = Platform::HeadlessGl::Open(kWidth, kHeight, error);
        if (!gl) return;
        gl->Bind();
        renderer = Platform::GlRenderer::Create(error);
    }
    ~Driver() { Platform::Application::Current().ResetToDefaults(); }
    bool Ready() const { return gl && renderer; }
    // One frame drawn to the end: the software rasterizer works after the calls return.
    void Draw(Platform::Engine& engine) {
        gl->Bind();
        // Cameras and canvases read the screen size; the scene's boot may have set another.
        Platform::Application::Current().setScreenSize(kWidth, kHeight);
        renderer->Render(engine, kWidth, kHeight);
        gl->Finish();
    }
};

void ReportStats(benchmark::State& state, const Platform::GlRenderStats& s, int blades) {
    state.counters["draw_calls"] = s.meshDrawCalls + s.quadDrawCalls;
    state.counters["mesh_draw_calls"] = s.meshDrawCalls;
    state.counters["quad_draw_calls"] = s.quadDrawCalls;
    state.counters["mesh_batches"] = s.meshBatches;
    state.counters["mesh_instances"] = s.meshInstances;
    state.counters["ui_elements"] = s.uiElements;
    state.counters["blades"] = blades;
}

// Steps the game and draws each frame; only the drawing is timed.
void DrawFrames(benchmark::State& state, GameStage& stage, Driver& driver) {
    std::vector<double> ms;
    for (auto _ : state) {
        stage.Engine().Step();
        const auto t0 = std::chrono::steady_clock::now();
        driver.Draw(stage.Engine());
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(elapsed);
        ms.push_back(elapsed * 1e3);
    }
    ReportFrameTimes(state, std::move(ms));
}

bool Prepare(benchmark::State& state, GameStage& stage, Driver& driver) {
    if (!driver.Ready()) {
        state.SkipWithError(("no GL driver: " + driver.error).c_str());
        return false;
    }
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return false;
    }
    stage.Play();
    stage.Engine().RunFrames(120);  // past the start screen's fade, the crew spread out
    return true;
}

// Level 10 as authored, in play.
void LargestLevelFrame(benchmark::State& state) {
    const CustomGame::LevelFileResult level = CustomGame::LevelFile::Load(std::string(LC_LEVELS_DIR) + "/level10.json");
    if (!level.ok) {
        state.SkipWithError(level.error.c_str());
        return;
    }
    Driver driver;
    GameStage stage(level.level, 20, 1'000'000);
    if (!Prepare(state, stage, driver)) return;
    DrawFrames(state, stage, driver);
    ReportStats(state, driver.renderer->LastStats(), stage.Level().levelGrassCount);
}
BENCHMARK(LargestLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// A flat lawn of `cells` × `cells` blades, for the cost of the blade count alone.
void LawnFrame(benchmark::State& state) {
    Driver driver;
    GameStage stage(static_cast<int>(state.range(0)), 20, 1'000'000);
    if (!Prepare(state, stage, driver)) return;
    DrawFrames(state, stage, driver);
    ReportStats(state, driver.renderer->LastStats(), stage.Level().levelGrassCount);
}
BENCHMARK(LawnFrame)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
