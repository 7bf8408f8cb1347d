// Stand-in transitions: the instance every transition routine runs on, and the reset that stops
// them all at a new game.
#include "presentation/TransitionManager.h"

#include "platform/log/Log.h"

namespace Core {

void TransitionManager::Init(ICoreGame&) {
    _instance = this;
    Platform::Log::Info("[TransitionManager] Init");
}

void TransitionManager::Reset() {
    Platform::Log::Info("[TransitionManager] Reset");
    StopAllRoutines();
}

}  // namespace Core
