// The cost of one core tick with every manager of the main scene wired: the real scenes are
// booted headless, then each iteration is one engine frame of the loaded main scene.
#include <benchmark/benchmark.h>

#include "content/Scenes.h"
#include "frame/CoreGameManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "publishing/sender/GameEventSender.h"
#include "support/RefusingPort.h"
#include "support/ScopedDataDirectory.h"

namespace {

void CoreTickMainScene(benchmark::State& state) {
    Platform::Log::SetTerminalEnabled(false);
    // The event file and service records stay in a folder of this run's own; batches go nowhere.
    const Platform::Testing::ScopedDataDirectory dataDir;
    const Platform::Testing::RefusingPort nowhere;
    Platform::Preferences prefs;  // in memory: saves after each level cost no disk time
    Platform::Preferences::SetCurrent(&prefs);
    {
        Platform::Engine engine;
        Content::LaunchSettings launch;
        launch.eventEndpoint = nowhere.Url("/ev");
        Content::RegisterScenes(engine, launch);
        engine.LoadScene(0);
        for (int i = 0; i < 200 && !(Core::CoreGameManager::Instance() && Core::CoreGameManager::Instance()->HasGameLoaded());
             ++i)
            engine.Step();
        if (!Core::CoreGameManager::Instance() || !Core::CoreGameManager::Instance()->HasGameLoaded()) {
            state.SkipWithError("the main scene did not load");
            return;
        }
        engine.RunFrames(60);  // past the fade: the loading scene is gone
        for (auto _ : state) engine.Step();
        state.counters["objects"] = static_cast<double>(engine.ObjectCount());
        // The stand-in game keeps playing level after level: the figure covers every screen state.
        state.counters["level"] = Core::CoreGameManager::Instance()->RealLevel();
    }
    Platform::Preferences::SetCurrent(nullptr);
    Platform::Log::SetTerminalEnabled(true);
}
BENCHMARK(CoreTickMainScene)->Unit(benchmark::kMicrosecond);

}  // namespace
