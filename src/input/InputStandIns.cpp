// The stand-in input-layer managers' logged operations.
#include "input/CurveManager.h"
#include "input/InputManager.h"
#include "platform/log/Log.h"

namespace Core {

void InputManager::Init(CoreGameManager& game_) {
    _game = &game_;
    Platform::Log::Info("[InputManager] Init");
}

void CurveManager::Init() {
    _instance = this;
    Platform::Log::Info("[CurveManager] Init");
}

}  // namespace Core
