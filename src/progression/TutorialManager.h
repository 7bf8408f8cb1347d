#pragma once
// Stand-in for the tutorial manager until the tutorials layer lands.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class TutorialManager : public Platform::Component {
public:
    void Init(CoreGameManager& game_);
    void DoUpdate() { ++_updates; }  // per frame: counted, not logged
    int UpdateCount() const { return _updates; }

private:
    CoreGameManager* _game = nullptr;
    int _updates = 0;
};

}  // namespace Core
