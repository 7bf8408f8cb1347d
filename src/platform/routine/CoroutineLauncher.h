#pragma once
// Lets plain objects (services that are not components) start and stop routines on a host.
#include "platform/routine/Routine.h"

namespace Platform {

class CoroutineLauncher {
public:
    virtual ~CoroutineLauncher() = default;
    virtual RoutineHandle StartCoroutineTask(Routine routine) = 0;
    virtual void StopCoroutineTask(RoutineHandle handle) = 0;
};

}  // namespace Platform
