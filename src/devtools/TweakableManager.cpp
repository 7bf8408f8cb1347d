#include "devtools/TweakableManager.h"

#include "platform/log/Log.h"

namespace Core {

void TweakableManager::Init(ICoreGame& manager) {
    _game = &manager;
    Platform::Log::Info("[TweakableManager] Init");
}

}  // namespace Core
