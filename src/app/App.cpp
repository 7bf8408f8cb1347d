#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/Bot.h"
#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/LevelTally.h"
#include "app/RunReport.h"
#include "content/Scenes.h"
#include "game/level/LevelFile.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ReplayFile.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/random/RandomSeeds.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiEventSystem.h"
#include "publishing/sender/GameEventSender.h"

namespace LawnCrew {
namespace {

constexpr int kDefaultHeadlessFrames = 600;
constexpr int kSettleFramesAfterLastLevel = 5;
// A headless run bounded by a level count alone still ends.
constexpr int kMaxFramesForLevels = 1'000'000;
// How long a quitting run waits for the answers to event batches in flight.
constexpr std::chrono::milliseconds kEventQuitGrace{2000};

void PrintReport(const FrameStats& stats, const Platform::Engine& engine, const LevelTally& levels) {
    std::printf("%s\n", BuildRunReport(stats, engine, levels.Completed(), levels.LevelFrames()).dump().c_str());
}

}  // namespace

int RunApp(const AppOptions& options) {
    using namespace Platform;
    if (options.seed) RandomSeeds::FixSeed(*options.seed);

    Application& app = Application::Current();
    app.setScreenSize(options.width, options.height);

    Content::LaunchSettings launch;
    if (options.release) launch.release = true;
    launch.assets = options.assetsDir;
    launch.eventEndpoint = options.eventEndpoint;
    launch.startLevel = options.startLevel;
    if (options.startLevel > 0) {
        const size_t count = CustomGame::LevelFile::ListFolder(launch.LevelsFolder()).size();
        if (static_cast<size_t>(options.startLevel) > count) {
            std::fprintf(stderr, "lawncrew: --start-level: %d is past the last level (%zu)\n", options.startLevel, count);
            return 2;
        }
    }

    DataDirectory::SetCurrent(DataDirectory::Resolve(options.dataDir));
    // A run begun on a chosen level plays from a fresh save and leaves the saved progress alone.
    Preferences preferences = options.startLevel > 0 ? Preferences() : Preferences(DataDirectory::File("preferences.json"));
    Preferences::SetCurrent(&preferences);
    if (options.offline) Network::SetOffline(true);

    FrameLoopSettings loopSettings;
    loopSettings.frames = options.frames;
    if (options.levels > 0 && options.frames < 0 && options.headless) loopSettings.frames = kMaxFramesForLevels;
    // A chosen picture is taken however long the run must be to reach it.
    if (options.frames < 0 && !options.screenshotFile.empty() && options.screenshotFrame >= 0)
        loopSettings.frames = options.screenshotFrame + 1;
    loopSettings.headlessDefaultFrames = kDefaultHeadlessFrames;
    loopSettings.screenshotFile = options.screenshotFile;
    loopSettings.screenshotFrame = options.screenshotFrame;
    loopSettings.width = options.width;
    loopSettings.height = options.height;
    std::unique_ptr<FrameLoop> loop = FrameLoop::Create(!options.headless, loopSettings);

    Engine engine(loop->MakeClock());
    engine.TimeData().targetFrameRate = app.targetFrameRate();
    UiEventSystem uiEvents(engine);
    // The servers the game's physics, crew and culling run on.
    std::unique_ptr<PhysicsServer> physics = Physics::Install(engine);
    NavigationServer navigation(engine);
    CullingServer culling(engine);
    // Before the first frame: the event sender and the frame reach them while loading.
    HttpClient::Of(engine);
    OutsideServices::Of(engine);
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
    // The bot plays through the same input path, passing the replay's or the window's events on.
    Bot bot(source);
    if (options.bot) source = &bot;
    InputRecorder recorder(*source);
    engine.SetInputSource(&recorder);

    Content::RegisterScenes(engine, launch);
    engine.LoadScene(0);

    FrameStats stats;
    LevelTally levels;
    // The end screen saves the gamestats a frame after it shows: a run that stops on its level
    // count lets that happen first, so the next run starts where this one ended.
    int settleFrames = -1;
    bool shot = loop->Run(engine, stats, [&levels, &options, &settleFrames] {
        levels.Update();
        if (settleFrames < 0 && options.levels > 0 && levels.Completed().value_or(0) >= options.levels)
            settleFrames = kSettleFramesAfterLastLevel;
        return settleFrames >= 0 && settleFrames-- == 0;
    });
    // The application quits: batches in flight get a moment, the rest waits in the event file.
    if (auto* sender = engine.FindFirst<ScriptsCore::Tools::Events::GameEventSender>(true))
        sender->OnApplicationQuit(kEventQuitGrace);

    if (!options.recordFile.empty()) ReplayFile::Save(options.recordFile, recorder.Events());
    if (!preferences.Save()) Log::Error("preferences could not be saved to " + preferences.FilePath().string());
    if (options.reportJson) PrintReport(stats, engine, levels);
    Preferences::SetCurrent(nullptr);
    if (const int completed = levels.Completed().value_or(0); options.levels > 0 && completed < options.levels) {
        std::fprintf(stderr, "lawncrew: the run ended after %zu frames with %d of the %d levels asked for completed\n",
                     stats.Count(), completed, options.levels);
        return 1;
    }
    return shot ? 0 : 1;
}

}  // namespace LawnCrew
