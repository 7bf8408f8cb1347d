#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/RunReport.h"
#include "content/Scenes.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayFile.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/random/RandomSeeds.h"
#include "platform/scene/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiEventSystem.h"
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

    FrameLoopSettings loopSettings;
    loopSettings.frames = options.frames;
    loopSettings.headlessDefaultFrames = kDefaultHeadlessFrames;
    loopSettings.screenshotFile = options.screenshotFile;
    loopSettings.screenshotFrame = options.screenshotFrame;
    loopSettings.width = options.width;
    loopSettings.height = options.height;
    std::unique_ptr<FrameLoop> loop = FrameLoop::Create(!options.headless, loopSettings);

    Engine engine(loop->MakeClock());
    engine.TimeData().targetFrameRate = app.targetFrameRate();
    UiEventSystem uiEvents(engine);
    if (loop->HasWindow())
        if (auto device = SdlAudioDevice::Open()) AudioServer::Of(engine).SetDevice(std::move(device));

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
    InputSource* source = &replay;
    if (options.replayFile.empty() && loop->WindowInput()) source = loop->WindowInput();
    InputRecorder recorder(*source);
    engine.SetInputSource(&recorder);

    Content::LaunchSettings launch;
    if (options.release) launch.release = true;
    Content::RegisterScenes(engine, launch);
    engine.LoadScene(0);

    FrameStats stats;
    bool shot = loop->Run(engine, stats, {});

    if (!options.recordFile.empty()) ReplayFile::Save(options.recordFile, recorder.Events());
    if (!preferences.Save()) Log::Error("preferences could not be saved to " + preferences.FilePath().string());
    if (options.reportJson) PrintReport(stats, engine);
    Preferences::SetCurrent(nullptr);
    return shot ? 0 : 1;
}

}  // namespace LawnCrew
