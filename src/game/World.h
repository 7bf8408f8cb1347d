#pragma once
// A placeholder of the lawn game's scene: it only knows the two game managers.
#include "platform/scene/Component.h"

namespace Core {
class CoreGameManager;
}

namespace CustomGame {

class GameManager;

class World : public Platform::Component {
public:
    Core::CoreGameManager* _gameCore = nullptr;
    GameManager* _gameCustom = nullptr;

    void Init(GameManager& game);
    void Reset() {}
    void DoUpdate() {}
};

}  // namespace CustomGame
