#pragma once
// The core scene with the screens' canvas on it, a UI event system, scripted pointer input and a
// game screen manager that records what the framework's screens ask of it.
#include <functional>
#include <string>
#include <vector>

#include "frame/support/CoreSceneFixture.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/UiEventSystem.h"
#include "ui/BaseUIManager.h"
#include "ui/CoreScreensAuthoring.h"

namespace Platform {
class Text;
}

namespace Core {
class CanvasManager;
class CoreUIManager;
}  // namespace Core

namespace Core::Testing {

// Notes each call of the contract; its start-screen answer can be chosen.
class RecordingScreens : public BaseUIManager {
public:
    std::vector<std::string> calls;
    bool startAnswer = true;

    void Init(ICoreGame& game_) override;
    void Reset() override { calls.push_back("Reset"); }
    bool ShowStartScreen() override;
    void OnClickPlay_TitleScreen() override { calls.push_back("OnClickPlay_TitleScreen"); }
    void HideDeathScreen() override { calls.push_back("HideDeathScreen"); }
    void OnToggleNotificationTop(bool isActive) override;
    int Count(const std::string& call) const;
};

class ScreensFixture : public CoreSceneFixture {
protected:
    ScreensFixture();
    ~ScreensFixture() override;

    // Builds the scene with the canvas; `tune` may change the game manager, the registry or the
    // canvas before start-up begins. The game shows its start screen at each new game.
    void BuildScreens(const std::function<void(CanvasManager&)>& tune = {});
    // Builds and runs start-up to its end, then one frame so that the canvas's animator has moved.
    void StartUp(const std::function<void(CanvasManager&)>& tune = {});

    CoreUIManager& Ui() const;
    CanvasManager& Canvas() const;
    // "enter_menu core_start_screen", "exit_menu settings"... in the order sent.
    std::vector<std::string> MenuEvents() const;
    // Runs frames until the animations of the canvas (fades, counts) have certainly ended.
    void SettleAnimations();
    // Press and release at `at` over the next two frames.
    void Tap(Platform::Vec2 at);
    // Frames until the button can be pressed; fails the test after `maxFrames`.
    Platform::Vec2 WaitPressable(const Platform::Ref<Platform::Button>& button, int maxFrames = 10);
    static std::string TextOf(const Platform::SceneObject& holder, int child);

    Platform::ScriptedInput input;
    Platform::UiEventSystem events{engine};
    CoreScreens screens;
    RecordingScreens* gameUi = nullptr;
};

}  // namespace Core::Testing
