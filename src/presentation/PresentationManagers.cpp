// The stand-in presentation managers' logged operations.
#include "platform/log/Log.h"
#include "presentation/SoundManager.h"
#include "presentation/SpecialEffectManager.h"

namespace Core {

void SoundManager::Init(CoreGameManager& game_) {
    _game = &game_;
    Platform::Log::Info("[SoundManager] Init");
}

void SpecialEffectManager::Init(CoreGameManager& game_) {
    _game = &game_;
    _instance = this;
    Platform::Log::Info("[SpecialEffectManager] Init");
}

}  // namespace Core
