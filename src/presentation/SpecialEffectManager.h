#pragma once
// Stand-in for the special-effect manager until the effects layer lands.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class SpecialEffectManager : public Platform::Component {
public:
    static SpecialEffectManager* Instance() { return _instance; }
    void Init(CoreGameManager& game_);

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline SpecialEffectManager* _instance = nullptr;
    CoreGameManager* _game = nullptr;
};

}  // namespace Core
