#pragma once
// Stand-in for the framework's screen controller until the screens layer lands: it keeps the
// three screen flags the frame reads, forwards to the game's screen manager, and saves one frame
// after the end screen shows, as the real one will.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;
class BaseUIManager;

class CoreUIManager : public Platform::Component {
public:
    void Init(CoreGameManager& game_);
    void Reset();
    void DoUpdate();

    bool ShowStartScreen();
    void OnClickPlay_TitleScreen();
    void ShowDeathScreen(bool isSuccess);
    void HideDeathScreen();
    // A blocking pop-up: the flag and the pause.
    void ShowPopUpWaiting();
    void HidePopUpWaiting();

    bool IsShowingDeathScreen() const { return _isShowingDeathScreen; }
    bool IsShowingStartScreen() const { return _isShowingStartScreen; }
    bool IsShowingPopUp() const { return _isShowingPopUp; }

private:
    BaseUIManager* uiManagerSpecific() const;
    Platform::Routine crtn_AfterDeathScreenShown();

    bool _isShowingDeathScreen = false;
    bool _isShowingStartScreen = false;
    bool _isShowingPopUp = false;
    CoreGameManager* _game = nullptr;
};

}  // namespace Core
