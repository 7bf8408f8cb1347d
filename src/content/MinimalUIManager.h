#pragma once
// The game's screen manager of this build: play starts the real game, closing the end screen
// starts the next game.
#include "ui/BaseUIManager.h"

namespace CustomGame {

class MinimalUIManager : public Core::BaseUIManager {
public:
    void OnClickPlay_TitleScreen() override;
    void HideDeathScreen() override;
};

}  // namespace CustomGame
