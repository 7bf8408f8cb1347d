// What the admin screen costs a frame while closed, in a development build where it is there
// and watching the corner taps. The worst case a player meets: a finger tapping all the time
// (the shortcut weighs every press) and the engine logging a line every frame (the console takes
// it in). Each benchmark steps a scene holding only the screens' canvas of the admin screen; the
// baseline is the same scene with the admin screen switched off, so the difference is its cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchCoreGame.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/AdminScreenAuthoring.h"
#include "devtools/admin/AdminScreenManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/OutsideServices.h"
#include "platform/time/Time.h"
#include "platform/ui/UiEventSystem.h"

namespace {

using Platform::Vec2;

// First the four corner taps (the shortcut is live in this scene), then a finger tapping every
// other frame, wandering over the middle of the screen: each press is weighed as a tap of the
// shortcut (the most it ever checks) and none is near a corner.
class TappingFinger : public Platform::InputSource {
public:
    static constexpr int kShortcutFrames = 8;

    void Poll(int, std::vector<Platform::InputEvent>& out) override {
        // The first frame lifts whatever finger an earlier run left down.
        const int frame = _polls++ - 1;
        if (frame < 0) {
            out.push_back(Platform::InputEvent::PointerUp({540, 960}));
            return;
        }
        static constexpr Vec2 kCorners[] = {{108, 192}, {108, 192}, {972, 192}, {972, 192}};
        const bool down = frame % 2 == 0;
        Vec2 at = kCorners[static_cast<size_t>(std::min(frame, kShortcutFrames - 1) / 2)];
        if (frame >= kShortcutFrames) {
            const float t = static_cast<float>(frame) * 0.1f;
            at = {540 + 300 * std::cos(t), 960 + 600 * std::sin(t)};
        }
        out.push_back(down ? Platform::InputEvent::PointerDown(at) : Platform::InputEvent::PointerUp(at));
    }

private:
    int _polls = 0;
};

void AdminScreenClosed(benchmark::State& state, bool withAdmin, bool withButton) {
    Platform::Log::SetTerminalEnabled(false);
    {
        Platform::Engine engine;
        Platform::UiEventSystem uiEvents(engine);
        TappingFinger finger;
        engine.SetInputSource(&finger);
        Platform::OutsideServices::Of(engine);
        Bench::BenchCoreGame core;
        Platform::SceneObject& root = Platform::SceneObject::Create("Root");
        Admin::AdminScreenManager& admin = Admin::BuildAdminScreen(root, {});
        admin.Init(core);
        if (!withAdmin) admin.Object().SetActive(false);
        engine.RunFrames(TappingFinger::kShortcutFrames + 1);
        if (admin.IsPanelOpen() != withAdmin) {
            state.SkipWithError("the corner taps did not do what they do in the game");
            return;
        }
        if (withButton) admin.ToggleAdminButtonVisibility();
        admin.ShowPopup();  // closed again: what is measured
        for (auto _ : state) {
            Platform::Log::Info("a line of the game's log");
            engine.Step();
        }
        state.counters["open"] = admin.IsPanelOpen();
        state.counters["button"] = withButton && admin._popupManager->IsShown();
    }
    Platform::Log::SetTerminalEnabled(true);
}

void AdminScreenAbsentFrame(benchmark::State& state) { AdminScreenClosed(state, false, false); }
void AdminScreenClosedFrame(benchmark::State& state) { AdminScreenClosed(state, true, false); }
// The floating button shown too: its log counts change every frame.
void AdminScreenClosedWithButtonFrame(benchmark::State& state) { AdminScreenClosed(state, true, true); }
BENCHMARK(AdminScreenAbsentFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdminScreenClosedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(AdminScreenClosedWithButtonFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
