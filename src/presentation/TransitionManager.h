#pragma once
// Stand-in for the transitions manager until the screens layer lands: the instance every
// transition routine runs on, and the reset that stops them all at a new game.
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class TransitionManager : public Platform::Component {
public:
    static TransitionManager* Instance() { return _instance; }
    void Init(ICoreGame& game);
    void Reset();

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline TransitionManager* _instance = nullptr;
};

}  // namespace Core
