// The GL driver's debug lines: what 1,000 lines add to a frame at the game's portrait size, lines
// long enough to cross much of the screen (the worst a developer draws: paths, rays) and lines as
// short as a box's edges (shapes, points, arrows). The
// frame is drawn to the end (glFinish), and each iteration draws the same frame without the lines
// too, so that the clear and the swap of a full-size software framebuffer drop out of the figure.
// There is no GPU on the build machines: the times are the software rasterizer's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FrameTimes.h"
#include "platform/app/Application.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"
#include "platform/graphics/DebugLines.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

struct Times {
    double submitted = 0;  // the driver's own work: the calls return
    double finished = 0;   // and the rasterizer is done
};

Times Draw(Platform::GlRenderer& renderer, Platform::HeadlessGl& gl, Platform::Engine& engine) {
    using Clock = std::chrono::steady_clock;
    const auto ms = [](Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); };
    const auto t0 = Clock::now();
    renderer.Render(engine, kWidth, kHeight);
    Times t;
    t.submitted = ms(t0);
    gl.Finish();
    t.finished = ms(t0);
    return t;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Long lines run between two random points of the view; short ones are a box's edge (half a unit).
void AddLines(Platform::Engine& engine, int count, bool longLines) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-8, 8), deep(0, 10), edge(-0.5f, 0.5f);
    auto& lines = Platform::DebugLines::Of(engine);
    for (int i = 0; i < count; ++i) {
        const Platform::Vec3 start{across(random), across(random), deep(random)};
        const Platform::Vec3 end = longLines ? Platform::Vec3{across(random), across(random), deep(random)}
                                             : start + Platform::Vec3{edge(random), edge(random), edge(random)};
        lines.Add(start, end, {1, static_cast<float>(i % 3) / 2, 0, 1});
    }
}

void DebugLinesFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool longLines = state.range(1) != 0;
    std::string error;
    auto gl = Platform::HeadlessGl::Open(kWidth, kHeight, error);
    if (!gl) {
        state.SkipWithError(("no GL context: " + error).c_str());
        return;
    }
    gl->Bind();
    auto renderer = Platform::GlRenderer::Create(error);
    if (!renderer) {
        state.SkipWithError(("no GL driver: " + error).c_str());
        return;
    }
    Platform::Engine engine;
    Platform::Application::Current().setScreenSize(kWidth, kHeight);
    Platform::SceneObject& eye = Platform::SceneObject::Create("Camera");
    eye.AddComponent<Platform::Camera>();
    eye.Tf().SetPosition({0, 0, -12});

    std::vector<double> withLines, added, addedSubmit;
    for (auto _ : state) {
        engine.Step();
        // Lines added between frames belong to the next frame: these go now.
        Platform::DebugLines::Of(engine).Clear();
        const Times bare = Draw(*renderer, *gl, engine);
        AddLines(engine, count, longLines);
        const Times drawn = Draw(*renderer, *gl, engine);
        state.SetIterationTime(drawn.finished / 1e3);
        withLines.push_back(drawn.finished);
        added.push_back(drawn.finished - bare.finished);
        addedSubmit.push_back(drawn.submitted - bare.submitted);
    }
    ReportFrameTimes(state, withLines);
    // What the lines add: in all, and the driver's part before the rasterizer takes over.
    state.counters["lines_median_ms"] = Median(added);
    state.counters["lines_driver_median_ms"] = Median(addedSubmit);
    state.counters["lines"] = renderer->LastStats().debugLines;
    Platform::Application::Current().ResetToDefaults();
}
// {lines, long (1) or short (0)}.
BENCHMARK(DebugLinesFrame)
    ->Args({1000, 1})
    ->Args({1000, 0})
    ->Args({100, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

}  // namespace
