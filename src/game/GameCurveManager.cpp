/*
 * Publishes the holder, stores the game manager and has the holder's position checked.
 */
#include "game/GameCurveManager.h"

#include "input/CurveHolderCheck.h"

namespace CustomGame {

void CurveManager::Init(Core::BaseGameManager& gameCustom_) {
    _instance = this;
    _gameCustom = &gameCustom_;
    Core::CheckCurveHolderAtOrigin(*this);
}

}  // namespace CustomGame
