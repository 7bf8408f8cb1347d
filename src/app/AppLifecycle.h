#pragma once
// Where the application's life-cycle events meet the game. Sent to the background, a phone may
// kill the game without another word: the events not yet delivered go to the event file, the
// preferences are written to disk, the sound stops. Back in the foreground the sound resumes. On
// the desktop the developer key H simulates going to the background and, pressed again, coming
// back (a replay file carries it as any key).
#include "platform/app/AppLifecycle.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineServer.h"

namespace Platform {
class Preferences;
}

namespace LawnCrew {

class AppLifecycle : public Platform::EngineServer {
public:
    AppLifecycle(Platform::Engine& engine, Platform::Preferences& preferences, bool developerKeys);
    ~AppLifecycle() override;
    AppLifecycle(const AppLifecycle&) = delete;
    AppLifecycle& operator=(const AppLifecycle&) = delete;

    void OnInput() override;

    static constexpr const char* kBackgroundLine = "[Lifecycle] in the background: ";

private:
    void On(Platform::AppLifecycleEvent event);
    void KeepEverything(const char* why);

    Platform::Engine& _engine;
    Platform::Preferences& _preferences;
    bool _developerKeys;
    int _token = 0;
};

}  // namespace LawnCrew
