#pragma once
// Stand-in for the tutorial manager until the tutorials layer lands.
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class TutorialManager : public Platform::Component {
public:
    void Init(ICoreGame& game_);
    void DoUpdate() { ++_updates; }  // per frame: counted, not logged
    int UpdateCount() const { return _updates; }

private:
    ICoreGame* _game = nullptr;
    int _updates = 0;
};

}  // namespace Core
