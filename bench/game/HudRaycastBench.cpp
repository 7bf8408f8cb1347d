// One input frame of the UI event system over the game's HUD in play: the pointer held down and
// dragged across the whole screen, each frame a raycast for the element under it and the hover
// and drag events that follow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "GameStage.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEventSystem.h"

namespace {

using Platform::InputEvent;
using Platform::Vec2;

int CountBelow(const Platform::SceneObject& o) {
    int n = 1;
    for (const Platform::Transform* child : o.Tf().Children()) n += CountBelow(child->Object());
    return n;
}

void HudInputFrame(benchmark::State& state) {
    GameBench::GameStage stage(100, 20, 1'000'000);
    if (!stage.Ready()) {
        state.SkipWithError("the lawn did not grow its grass");
        return;
    }
    stage.Play();
    stage.Engine().RunFrames(60);  // the HUD is in
    Platform::UiEventSystem events(stage.Engine());
    // A grid over a 1080 × 1920 screen, walked row by row.
    std::vector<Vec2> points;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 12; ++x)
            points.push_back({45.0f + 90.0f * static_cast<float>(x), 40.0f + 80.0f * static_cast<float>(y)});
    Platform::InputState& input = Platform::Input::State();
    input.BeginFrame({InputEvent::PointerDown(points[0])});
    events.OnInput();
    size_t next = 0;
    for (auto _ : state) {
        input.BeginFrame({InputEvent::PointerMove(points[next])});
        next = (next + 1) % points.size();
        const auto t0 = std::chrono::steady_clock::now();
        events.OnInput();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    int uiObjects = 0;
    for (Platform::Canvas* c : Platform::Canvas::ActiveRootCanvases()) uiObjects += CountBelow(c->Object());
    state.counters["ui_objects"] = uiObjects;
}
BENCHMARK(HudInputFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
