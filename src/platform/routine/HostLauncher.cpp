/*
 * Passes starts and stops on to a host component held by a tracking reference; once the host is
 * destroyed, a start logs an error and a stop does nothing.
 */
#include "platform/routine/HostLauncher.h"

#include "platform/log/Log.h"

namespace Platform {

RoutineHandle HostLauncher::StartCoroutineTask(Routine routine) {
    Component* host = _host.Get();
    if (!host) {
        Log::Error("[Routine] cannot start a routine: its host is destroyed");
        return {};
    }
    return host->StartRoutine(std::move(routine));
}

void HostLauncher::StopCoroutineTask(RoutineHandle handle) {
    if (Component* host = _host.Get()) host->StopRoutine(handle);
}

}  // namespace Platform
