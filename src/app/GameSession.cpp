#include "app/GameSession.h"

#include "app/DataFiles.h"

#include <chrono>

#include "app/RunReport.h"
#include "content/Scenes.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/input/ReplayFile.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Network.h"
#include "platform/random/RandomSeeds.h"
#include "platform/services/OutsideServices.h"
#include "platform/storage/DataDirectory.h"
#include "publishing/sender/GameEventSender.h"

namespace LawnCrew {
namespace {

constexpr int kSettleFramesAfterLastLevel = 5;
// How long a quitting run waits for the answers to event batches in flight.
constexpr std::chrono::milliseconds kEventQuitGrace{2000};

// What must hold before the preferences are opened.
const AppOptions& Prepare(const AppOptions& options) {
    using namespace Platform;
    if (options.seed) RandomSeeds::FixSeed(*options.seed);
    Application::Current().setScreenSize(options.width, options.height);
    DataDirectory::SetCurrent(DataDirectory::Resolve(options.dataDir));
    return options;
}

}  // namespace

GameSession::GameSession(const AppOptions& options, std::unique_ptr<Platform::Clock> clock, Platform::InputSource* windowInput,
                         bool audioDevice)
    : _options(Prepare(options)),
      // A run begun on a chosen level plays from a fresh save and leaves the saved progress alone.
      _preferences(options.startLevel > 0 ? Platform::Preferences()
                                          : Platform::Preferences(Platform::DataDirectory::File(kPreferencesFileName))),
      _engine(std::move(clock)),
      _uiEvents(_engine),
      _physics(Platform::Physics::Install(_engine)),
      _navigation(_engine),
      _culling(_engine),
      _show(options.show) {
    using namespace Platform;
    Preferences::SetCurrent(&_preferences);
    if (options.offline) Network::SetOffline(true);
    _engine.TimeData().targetFrameRate = Application::Current().targetFrameRate();
    // Before the first frame: the event sender and the frame reach them while loading.
    HttpClient::Of(_engine);
    OutsideServices::Of(_engine);
    if (audioDevice)
        if (auto device = SdlAudioDevice::Open()) AudioServer::Of(_engine).SetDevice(std::move(device));
    _lifecycle = std::make_unique<AppLifecycle>(_engine, _preferences, !options.release);

    if (!options.replayFile.empty()) {
        ReplayLoadResult loaded = ReplayFile::Load(options.replayFile);
        if (!loaded.ok) {
            _error = loaded.error;
            return;
        }
        _replay = std::move(loaded.input);
    }
    InputSource* source = &_replay;
    if (options.replayFile.empty() && windowInput) source = windowInput;
    // The bot plays through the same input path, passing the replay's or the window's events on.
    _bot = std::make_unique<Bot>(source);
    if (options.bot) source = _bot.get();
    _recorder = std::make_unique<InputRecorder>(*source);
    _engine.SetInputSource(_recorder.get());

    Content::LaunchSettings launch;
    if (options.release) launch.release = true;
    launch.assets = options.assetsDir;
    launch.eventEndpoint = options.eventEndpoint;
    launch.startLevel = options.startLevel;
    Content::RegisterScenes(_engine, launch);
    _engine.LoadScene(0);
}

GameSession::~GameSession() {
    _engine.SetInputSource(nullptr);
    Platform::Preferences::SetCurrent(nullptr);
}

bool GameSession::AfterFrame() {
    // The end screen saves the gamestats a frame after it shows: a run that stops on its level
    // count lets that happen first, so the next run starts where this one ended.
    _levels.Update();
    _show.Update(_engine);
    if (_settleFrames < 0 && _options.levels > 0 && _levels.Completed().value_or(0) >= _options.levels)
        _settleFrames = kSettleFramesAfterLastLevel;
    return _settleFrames >= 0 && _settleFrames-- == 0;
}

void GameSession::Quit() {
    // Batches in flight get a moment, the rest waits in the event file.
    if (auto* sender = _engine.FindFirst<ScriptsCore::Tools::Events::GameEventSender>(true))
        sender->OnApplicationQuit(kEventQuitGrace);
    if (!_options.recordFile.empty() && _recorder) Platform::ReplayFile::Save(_options.recordFile, _recorder->Events());
    if (!_preferences.Save()) Platform::Log::Error("preferences could not be saved to " + _preferences.FilePath().string());
}

nlohmann::ordered_json GameSession::Report(const FrameStats& stats) const {
    return BuildRunReport(stats, _engine, _levels.Completed(), _levels.LevelFrames());
}

}  // namespace LawnCrew
