#pragma once
// One run of the game, set up as lawncrew sets it up: the seed, the screen, the data directory and
// its preferences, the network, the engine with its servers, the input chain (replay or window,
// the bot, the recorder), the life cycle and the scenes. The executable steps it in its frame
// loop; in-process tests step it themselves.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AppLifecycle.h"
#include "app/Bot.h"
#include "app/CommandLine.h"
#include "app/FrameStats.h"
#include "app/LevelTally.h"
#include "app/ShowOnLoad.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptedInput.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/Physics.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiEventSystem.h"

namespace LawnCrew {

class GameSession {
public:
    // `windowInput`: the window's events, used unless a replay is given; `audioDevice`: sound goes
    // to the sound card. Error() tells why the session cannot run (a bad replay file).
    GameSession(const AppOptions& options, std::unique_ptr<Platform::Clock> clock, Platform::InputSource* windowInput,
                bool audioDevice);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const std::string& Error() const { return _error; }
    Platform::Engine& Engine() { return _engine; }
    const Platform::InputRecorder& Recorder() const { return *_recorder; }

    // After each frame; true when the run should stop (its level count is reached).
    bool AfterFrame();
    // The application quits: events in flight get a moment, the record and the preferences are written.
    void Quit();
    nlohmann::ordered_json Report(const FrameStats& stats) const;
    // Levels completed during the run; none while the game never loaded.
    std::optional<int> LevelsCompleted() const { return _levels.Completed(); }

private:
    AppOptions _options;
    Platform::Preferences _preferences;
    Platform::Engine _engine;
    Platform::UiEventSystem _uiEvents;
    std::unique_ptr<Platform::PhysicsServer> _physics;
    Platform::NavigationServer _navigation;
    Platform::CullingServer _culling;
    Platform::ScriptedInput _replay;
    std::unique_ptr<Bot> _bot;
    std::unique_ptr<Platform::InputRecorder> _recorder;
    std::unique_ptr<AppLifecycle> _lifecycle;
    LevelTally _levels;
    ShowOnLoad _show;
    int _settleFrames = -1;
    std::string _error;
};

}  // namespace LawnCrew
