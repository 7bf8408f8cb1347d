#pragma once
// The lawn game's curve holder: it holds no curve of its own and only publishes itself.
#include "platform/scene/Component.h"

namespace Core {
class BaseGameManager;
}

namespace CustomGame {

class CurveManager : public Platform::Component {
public:
    static CurveManager* instance() { return _instance; }

    // Publishes the instance and keeps the game manager; warns when the holder is not at the origin.
    void Init(Core::BaseGameManager& gameCustom_);
    Core::BaseGameManager* GameCustom() const { return _gameCustom; }

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline CurveManager* _instance = nullptr;
    Core::BaseGameManager* _gameCustom = nullptr;  // the game manager lives as long as the scene
};

}  // namespace CustomGame
