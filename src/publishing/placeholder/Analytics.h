#pragma once
// Stand-in for the analytics service wrapper until the publishing layer lands.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class Analytics : public Platform::Component {
public:
    void Init(CoreGameManager& game_);

private:
    CoreGameManager* _game = nullptr;
};

}  // namespace Core
