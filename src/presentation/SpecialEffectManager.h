#pragma once
// Stand-in for the special-effect manager until the effects layer lands.
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class SpecialEffectManager : public Platform::Component {
public:
    static SpecialEffectManager* Instance() { return _instance; }
    void Init(ICoreGame& game_);

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline SpecialEffectManager* _instance = nullptr;
    ICoreGame* _game = nullptr;
};

}  // namespace Core
