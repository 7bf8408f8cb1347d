#pragma once
// The contract of a game's own screen manager: the framework's screens forward everything
// game-specific to it. A game derives it and hands it out through BaseGameManager::GetUIManager().
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class BaseUIManager : public Platform::Component {
public:
    virtual void Init(ICoreGame& game_) { _game = &game_; }
    virtual void Reset() {}
    virtual void DoUpdate() {}
    virtual void UpdateInGameUIVisibility() {}
    virtual bool ShowStartScreen() { return true; }
    virtual void OnClickPlay_TitleScreen() {}
    virtual void HideDeathScreen() {}
    virtual void OnToggleNotificationTop(bool /*isActive*/) {}

protected:
    ICoreGame* _game = nullptr;
};

}  // namespace Core
