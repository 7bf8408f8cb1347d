/*
 * Stores the given game manager and the core manager's current instance as plain pointers.
 */
#include "game/World.h"

#include "frame/CoreGameManager.h"
#include "game/GameManager.h"

namespace CustomGame {

void World::Init(GameManager& game) {
    _gameCustom = &game;
    _gameCore = Core::CoreGameManager::Instance();
}

}  // namespace CustomGame
