#pragma once
// Sends "critical_framerate" when a published rate is below the limit, at most once per 5 s of game
// time, and never while time runs faster than normal.
#include <memory>

#include "publishing/monitors/CriticalFramerateEventSender.h"

namespace ScriptsCore::Tools::Events {

class CriticalFramerateEventSenderImpl : public CriticalFramerateEventSender {
public:
    static constexpr float RestSeconds = 5;
    static constexpr const char* MsgCriticalFps = "[Template] Critical fps reached: ";

    // Checks the event manager, the routine runner and the monitor, in that order ("Object is null").
    void Init(EventManager* eventManager, Platform::CoroutineLauncher* coroutineLauncher, Core::FpsManager* fpsManager,
              int criticalFpsLimit, bool release) override;

    bool CanSendCriticalFpsEvent() const { return _canSendCriticalFpsEvent; }

private:
    void OnFps(int fps);
    Platform::Routine Rest();

    EventManager* _eventManager = nullptr;
    Platform::CoroutineLauncher* _coroutineLauncher = nullptr;
    Core::FpsManager* _fpsManager = nullptr;
    int _criticalFpsLimit = 0;
    bool _release = false;
    bool _canSendCriticalFpsEvent = false;
    // The monitor and the routine runner may outlive this object: what they hold checks it first.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ScriptsCore::Tools::Events
