// The frame-rate and memory readouts of the real main scene, booted headless.
#include <gtest/gtest.h>

#include <regex>

#include "content/Scenes.h"
#include "content/support/OfflineScenes.h"
#include "devtools/DebugReadouts.h"
#include "platform/log/Log.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Text.h"
#include "publishing/monitors/FPSCounter.h"
#include "publishing/monitors/FpsManagerBehavior.h"
#include "publishing/monitors/MemoryUsage.h"

namespace Content {
namespace {

// Loads the first registered scene, steps frames and looks up the frame-rate readout, the memory
// readout and the DebugReadouts switches over them. With default settings the readouts must be
// visible, carry plausible text and answer the switches; with release set they must stay hidden
// through loading and refuse the same switches. Both tests create their own engine and install
// physics before a scene is loaded.
class DebugReadoutsTest : public Testing::OfflineScenes, public ::testing::Test {
protected:
    Platform::ScopedLogCapture log;
    static void Boot(Platform::Engine& engine, const LaunchSettings& settings, int frames) {
        RegisterScenes(engine, settings);
        engine.LoadScene(0);
        engine.RunFrames(frames);
    }
    struct Readouts {
        Core::FPSCounter* fps = nullptr;
        Core::MemoryUsage* memory = nullptr;
        Core::DebugReadouts* shown = nullptr;
    };
    // A pointer is null while its component is not in a loaded scene. The release test needs
    // hidden readouts to be found as well, so this lookup must not skip inactive objects.
    static Readouts Find(Platform::Engine& engine) {
        return {engine.FindFirst<Core::FPSCounter>(true), engine.FindFirst<Core::MemoryUsage>(true),
                engine.FindFirst<Core::DebugReadouts>(true)};
    }
};

TEST_F(DebugReadoutsTest, ADevelopmentRunShowsTheFrameRateAndTheMemoryInUse) {
    Platform::Engine engine;
    auto physics = Platform::Physics::Install(engine);
    Boot(engine, {}, 120);
    const Readouts r = Find(engine);
    ASSERT_TRUE(r.fps && r.memory && r.shown);
    ASSERT_TRUE(r.fps->txt.Get() && r.memory->_txt.Get());
    EXPECT_TRUE(r.fps->Object().IsActiveInHierarchy());
    EXPECT_TRUE(r.memory->Object().IsActiveInHierarchy());
    // The monitor's value (1/60 s frames measure 59: the float frame time is a little over 1/60).
    const auto* monitor = engine.FindFirst<Core::FpsManagerBehavior>();
    ASSERT_TRUE(monitor);
    EXPECT_GE(monitor->GetFps(), 59);
    EXPECT_EQ(r.fps->txt->GetText(), Core::FPSCounter::Format(monitor->GetFps()));
    // regex_match must cover the whole text: "42.5 %" passes, while "7.5 %" fails for want of a
    // second digit before the point.
    EXPECT_TRUE(std::regex_match(r.memory->_txt->GetText(), std::regex("[0-9]{2,3}\\.[0-9] %"))) << r.memory->_txt->GetText();
    EXPECT_TRUE(r.shown->IsFpsShown() && r.shown->IsMemoryShown());

    // The admin screen's switches.
    r.shown->ToggleFps();
    EXPECT_FALSE(r.fps->Object().IsActiveSelf());
    EXPECT_TRUE(r.memory->Object().IsActiveSelf());
    r.shown->ShowMemory(false);
    EXPECT_FALSE(r.shown->IsMemoryShown());
    r.shown->ShowFps(true);
    r.shown->ToggleMemory();
    EXPECT_TRUE(r.fps->Object().IsActiveSelf() && r.memory->Object().IsActiveSelf());
}

TEST_F(DebugReadoutsTest, AReleaseRunHidesThemAndTheyCannotBeShown) {
    Platform::Engine engine;
    auto physics = Platform::Physics::Install(engine);
    LaunchSettings settings;
    settings.release = true;
    RegisterScenes(engine, settings);
    engine.LoadScene(0);
    // Not one frame shows them, loading included.
    int shown = 0;
    for (int i = 0; i < 120; ++i) {
        engine.Step();
        const Readouts r = Find(engine);
        // Adds 1 for a frame in which either readout is visible, otherwise 0. The null checks
        // cover frames where the lookup finds nothing yet.
        shown += (r.fps && r.fps->Object().IsActiveInHierarchy()) || (r.memory && r.memory->Object().IsActiveInHierarchy());
    }
    EXPECT_EQ(shown, 0);
    const Readouts r = Find(engine);
    // Without this, a scene that has no readouts at all would also give a count of zero and pass.
    ASSERT_TRUE(r.fps && r.memory && r.shown);
    r.shown->ShowFps(true);
    r.shown->ToggleMemory();
    EXPECT_FALSE(r.shown->IsFpsShown() || r.shown->IsMemoryShown());
}

}  // namespace
}  // namespace Content
