#pragma once
// Stand-in for the quest manager until the quests layer lands.
#include "platform/scene/Component.h"

namespace Core {

class QuestManager : public Platform::Component {
public:
    // Called at start by the data registry; this game has no quests to load.
    void Load();
};

}  // namespace Core
