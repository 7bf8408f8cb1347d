#pragma once
// The real scenes offline, with what the application installs beside them: the engine, its
// physics, navigation, culling and UI event servers, scripted touches, and the log captured.
// Tests of it may run one after another in one process.
#include <memory>

#include "content/support/OfflineScenes.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/Physics.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/UiEventSystem.h"

namespace Content::Testing {

struct OfflineSceneRun : OfflineScenes {
    OfflineSceneRun() { engine.SetInputSource(&taps); }
    // The pointer and the clock's scale are the process's: a test that ends with the pointer
    // held or the game paused must not hand either to the next.
    ~OfflineSceneRun() {
        Platform::Input::State().Reset();
        Platform::Time::SetScale(1);
    }
    // Steps until `done`; false after `maxFrames`.
    template <class Done>
    bool StepUntil(Done done, int maxFrames) {
        return Testing::StepUntil(engine, done, maxFrames);
    }

    Platform::ScopedLogCapture log;
    Platform::Engine engine;
    std::unique_ptr<Platform::PhysicsServer> physics = Platform::Physics::Install(engine);
    Platform::NavigationServer navigation{engine};
    Platform::CullingServer culling{engine};
    Platform::UiEventSystem uiEvents{engine};
    Platform::ScriptedInput taps;
};

}  // namespace Content::Testing
