#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/FrameStats.h"
#include "app/RunReport.h"
#include "content/Scenes.h"
#include "platform/app/Application.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayFile.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/random/RandomSeeds.h"
#include "platform/scene/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Preferences.h"
#include "utils/AssetsDirectory.h"

namespace LawnCrew {
namespace {

constexpr int kDefaultHeadlessFrames = 600;

void PrintReport(const FrameStats& stats, const Platform::Engine& engine) {
    std::printf("%s\n", BuildRunReport(stats, engine).dump().c_str());
}

}  // namespace

int RunApp(const AppOptions& options) {
    using namespace Platform;
    if (options.seed) RandomSeeds::FixSeed(*options.seed);

    Core::AssetsDirectory::SetOverride(options.assetsDir);

    Application& app = Application::Current();
    app.setScreenSize(options.width, options.height);

    DataDirectory::SetCurrent(DataDirectory::Resolve(options.dataDir));
    Preferences preferences(DataDirectory::File("preferences.json"));
    Preferences::SetCurrent(&preferences);

    // No window driver yet: every run is headless on the virtual clock.
    if (!options.headless) Log::Info("no window driver in this build: running headless");
    Engine engine;
    engine.TimeData().targetFrameRate = app.targetFrameRate();

    ScriptedInput replay;
    if (!options.replayFile.empty()) {
        ReplayLoadResult loaded = ReplayFile::Load(options.replayFile);
        if (!loaded.ok) {
            std::fprintf(stderr, "lawncrew: %s\n", loaded.error.c_str());
            Preferences::SetCurrent(nullptr);
            return 2;
        }
        replay = std::move(loaded.input);
    }
    InputRecorder recorder(replay);
    engine.SetInputSource(&recorder);

    Content::LaunchSettings launch;
    if (options.release) launch.release = true;
    Content::RegisterScenes(engine, launch);
    engine.LoadScene(0);

    const int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
    FrameStats stats;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        engine.Step();
        stats.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }

    if (!options.recordFile.empty()) ReplayFile::Save(options.recordFile, recorder.Events());
    if (!preferences.Save()) Log::Error("preferences could not be saved to " + preferences.FilePath().string());
    if (options.reportJson) PrintReport(stats, engine);
    Preferences::SetCurrent(nullptr);
    return 0;
}

}  // namespace LawnCrew
