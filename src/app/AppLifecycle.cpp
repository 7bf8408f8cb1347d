/*
 * Turns the platform's life-cycle events into sound pauses, saves and log lines. While it lives,
 * the object is registered both as a listener for those events and as an engine server, whose
 * OnInput lets a developer's key press report the events a phone would. On() sorts them, and
 * KeepEverything() does the writing for those after which the game may not run again.
 */
#include "app/AppLifecycle.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/audio/AudioServer.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/storage/Preferences.h"
#include "publishing/sender/GameEventSender.h"

namespace LawnCrew {
namespace {

using Platform::Application;
using Platform::AppLifecycleEvent;
using ScriptsCore::Tools::Events::GameEventSender;

constexpr Platform::Key kBackgroundKey = Platform::Key::H;

}  // namespace

AppLifecycle::AppLifecycle(Platform::Engine& engine, Platform::Preferences& preferences, bool developerKeys)
    : _engine(engine), _preferences(preferences), _developerKeys(developerKeys) {
    // The listener captures this, so the token is kept for the destructor: a listener left behind
    // would call into a destroyed object.
    _token = Application::Current().AddLifecycleListener([this](AppLifecycleEvent e) { On(e); });
    _engine.AddServer(*this);
}

AppLifecycle::~AppLifecycle() {
    _engine.RemoveServer(*this);
    Application::Current().RemoveLifecycleListener(_token);
}

// The application's own background state, not a flag kept here, picks which pair of events to
// report.
void AppLifecycle::OnInput() {
    if (!_developerKeys || !Platform::Input::GetKeyDown(kBackgroundKey)) return;
    Application& app = Application::Current();
    // The order a phone's system tells it in.
    if (app.isInBackground()) {
        app.Report(AppLifecycleEvent::WillEnterForeground);
        app.Report(AppLifecycleEvent::DidEnterForeground);
    } else {
        app.Report(AppLifecycleEvent::WillEnterBackground);
        app.Report(AppLifecycleEvent::DidEnterBackground);
    }
}

void AppLifecycle::On(AppLifecycleEvent event) {
    switch (event) {
        // Silent as soon as the system hides the game; what a kill would lose is kept once hidden.
        case AppLifecycleEvent::WillEnterBackground: Platform::AudioServer::Of(_engine).SetPaused(true); break;
        case AppLifecycleEvent::DidEnterBackground: KeepEverything(Platform::AppLifecycleEventName(event)); break;
        case AppLifecycleEvent::Terminating: KeepEverything(Platform::AppLifecycleEventName(event)); break;
        // Undoes the sender's pause and the sound's, which leaves DidEnterForeground nothing to do
        // but fall to default.
        case AppLifecycleEvent::WillEnterForeground:
            if (auto* sender = _engine.FindFirst<GameEventSender>(true)) sender->OnApplicationPause(false);
            Platform::AudioServer::Of(_engine).SetPaused(false);
            Platform::Log::Info("[Lifecycle] back in the foreground");
            break;
        case AppLifecycleEvent::LowMemory: Platform::Log::Warning("[Lifecycle] the system is low on memory"); break;
        default: break;
    }
}

// The sender is paused before its count is read, so the logged number is the one after the pause;
// without a sender it stays 0. A failed save is logged and the summary line still follows.
void AppLifecycle::KeepEverything(const char* why) {
    size_t kept = 0;
    if (auto* sender = _engine.FindFirst<GameEventSender>(true)) {
        sender->OnApplicationPause(true);
        kept = sender->PersistedCount();
    }
    const bool saved = _preferences.Save();
    if (!saved) Platform::Log::Error("[Lifecycle] the preferences could not be saved to " + _preferences.FilePath().string());
    Platform::Log::Info(std::string(kBackgroundLine) + why + ", " + std::to_string(kept) +
                        " events in the event file, preferences " + (saved ? "saved" : "NOT saved"));
}

}  // namespace LawnCrew
