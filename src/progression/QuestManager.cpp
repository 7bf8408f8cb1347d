#include "progression/QuestManager.h"

#include "platform/log/Log.h"

namespace Core {

void QuestManager::Load() { Platform::Log::Info("[QuestManager] Load"); }

}  // namespace Core
