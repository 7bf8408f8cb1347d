/*
 * An interface with a single set-up call: an implementation gets its event manager, routine
 * runner, rate source and limit through Init rather than through a constructor.
 */
#pragma once
// Reports frame-rate drops as events.
#include "platform/routine/CoroutineLauncher.h"

namespace Core {
class FpsManager;
}

namespace ScriptsCore::Tools::Events {

class EventManager;

class CriticalFramerateEventSender {
public:
    virtual ~CriticalFramerateEventSender() = default;
    virtual void Init(EventManager* eventManager, Platform::CoroutineLauncher* coroutineLauncher, Core::FpsManager* fpsManager,
                      int criticalFpsLimit, bool release) = 0;
};

}  // namespace ScriptsCore::Tools::Events
