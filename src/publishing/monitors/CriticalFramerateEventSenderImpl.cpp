/*
 * Turns the monitor's stream of frame rates into occasional critical-rate events. Init subscribes
 * a callback that feeds OnFps; OnFps sends one event, closes the _canSendCriticalFpsEvent gate and
 * starts Rest, which reopens it after the wait.
 */
#include "publishing/monitors/CriticalFramerateEventSenderImpl.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "publishing/manager/EventManager.h"
#include "publishing/monitors/FpsManager.h"
#include "publishing/utils/Precondition.h"

namespace ScriptsCore::Tools::Events {

using PEL::Core::Utils::Precondition;

void CriticalFramerateEventSenderImpl::Init(EventManager* eventManager, Platform::CoroutineLauncher* coroutineLauncher,
                                            Core::FpsManager* fpsManager, int criticalFpsLimit, bool release) {
    Precondition::CheckNotNull(eventManager);
    Precondition::CheckNotNull(coroutineLauncher);
    Precondition::CheckNotNull(fpsManager);
    _eventManager = eventManager;
    _coroutineLauncher = coroutineLauncher;
    _fpsManager = fpsManager;
    _criticalFpsLimit = criticalFpsLimit;
    _release = release;
    _canSendCriticalFpsEvent = true;
    // The handler stays subscribed, so it holds a weak token: once this object is gone the token
    // has expired and `this` is not touched.
    std::weak_ptr<bool> alive = _alive;
    _fpsManager->SubscribeFpsEvent([this, alive](int fps) {
        if (!alive.expired()) OnFps(fps);
    });
}

void CriticalFramerateEventSenderImpl::OnFps(int fps) {
    // A rate equal to the limit is not critical: with a limit of 30, 29 sends and 30 does not.
    if (fps >= _criticalFpsLimit || !_canSendCriticalFpsEvent || Platform::Time::scale() > 1) return;
    if (!_release) Platform::Log::Warning(std::string(MsgCriticalFps) + std::to_string(fps));
    _eventManager->SendCriticalFramerateEvent(fps);
    _canSendCriticalFpsEvent = false;
    _coroutineLauncher->StartCoroutineTask(Rest());
}

Platform::Routine CriticalFramerateEventSenderImpl::Rest() {
    // Copied into the coroutine before it suspends, since reading _alive after the wait could
    // touch a destroyed object.
    std::weak_ptr<bool> alive = _alive;
    co_await Platform::WaitSeconds(RestSeconds);
    if (!alive.expired()) _canSendCriticalFpsEvent = true;
}

}  // namespace ScriptsCore::Tools::Events
