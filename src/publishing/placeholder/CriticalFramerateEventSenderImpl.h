#pragma once
// Stand-in for the critical frame-rate sender until the publishing layer lands: it checks and
// keeps its arguments and sends nothing yet.
#include "publishing/placeholder/CriticalFramerateEventSender.h"

namespace ScriptsCore::Tools::Events {

class CriticalFramerateEventSenderImpl : public CriticalFramerateEventSender {
public:
    void Init(EventManager* eventManager, Platform::CoroutineLauncher* coroutineLauncher, Core::FpsManager* fpsManager,
              int criticalFpsLimit, bool release) override;

private:
    EventManager* _eventManager = nullptr;
    Platform::CoroutineLauncher* _coroutineLauncher = nullptr;
    Core::FpsManager* _fpsManager = nullptr;
    int _criticalFpsLimit = 0;
    bool _release = false;
};

}  // namespace ScriptsCore::Tools::Events
