#pragma once
// A launcher that runs routines on a given host component.
#include "platform/routine/CoroutineLauncher.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {

class HostLauncher : public CoroutineLauncher {
public:
    explicit HostLauncher(Component& host) : _host(&host) {}
    // An empty handle (and an error line) once the host is gone or inactive.
    RoutineHandle StartCoroutineTask(Routine routine) override;
    void StopCoroutineTask(RoutineHandle handle) override;

private:
    Ref<Component> _host;
};

}  // namespace Platform
