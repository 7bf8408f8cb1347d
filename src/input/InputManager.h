#pragma once
// Stand-in for the framework's pointer input until the input layer lands.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class InputManager : public Platform::Component {
public:
    void Init(CoreGameManager& game_);
    // Per frame: counted, not logged.
    void DoUpdate() { ++_updates; }
    void DoUpdateAfterAll() { ++_updatesAfterAll; }
    int UpdateCount() const { return _updates; }
    int UpdateAfterAllCount() const { return _updatesAfterAll; }

private:
    CoreGameManager* _game = nullptr;
    int _updates = 0;
    int _updatesAfterAll = 0;
};

}  // namespace Core
