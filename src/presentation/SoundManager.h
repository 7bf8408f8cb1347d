#pragma once
// Stand-in for the sound manager until the sound layer lands: the operations the frame calls,
// each logging what it was asked.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class SoundManager : public Platform::Component {
public:
    void Init(CoreGameManager& game_);
    void DoUpdate() { ++_updates; }  // per frame: counted, not logged
    int UpdateCount() const { return _updates; }

private:
    CoreGameManager* _game = nullptr;
    int _updates = 0;
};

}  // namespace Core
