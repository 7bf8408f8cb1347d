// The stand-in presentation managers' logged operations.
#include "platform/log/Log.h"
#include "presentation/SpecialEffectManager.h"

namespace Core {

void SpecialEffectManager::Init(ICoreGame& game_) {
    _game = &game_;
    _instance = this;
    Platform::Log::Info("[SpecialEffectManager] Init");
}

}  // namespace Core
