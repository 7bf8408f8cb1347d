#include "progression/TutorialManager.h"

#include "platform/log/Log.h"

namespace Core {

void TutorialManager::Init(ICoreGame& game_) {
    _game = &game_;
    Platform::Log::Info("[TutorialManager] Init");
}

}  // namespace Core
