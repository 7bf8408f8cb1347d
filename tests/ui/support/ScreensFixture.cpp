#include "ui/support/ScreensFixture.h"

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasAnimation.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace Core::Testing {

void RecordingScreens::Init(ICoreGame& game_) {
    BaseUIManager::Init(game_);
    calls.push_back("Init");
}

bool RecordingScreens::ShowStartScreen() {
    calls.push_back("ShowStartScreen");
    return startAnswer;
}

void RecordingScreens::OnToggleNotificationTop(bool isActive) {
    calls.push_back(isActive ? "OnToggleNotificationTop True" : "OnToggleNotificationTop False");
}

int RecordingScreens::Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

ScreensFixture::ScreensFixture() {
    Platform::Application::Current().ResetToDefaults();
    Platform::Input::State().Reset();
    engine.SetInputSource(&input);
}

ScreensFixture::~ScreensFixture() {
    Platform::Application::Current().ResetToDefaults();
    Platform::Input::State().Reset();
}

void ScreensFixture::BuildScreens(const std::function<void(CanvasManager&)>& tune) {
    Build([this](RecordingGameManager& g, CoreData&) {
        g.showStartScreen = true;
        gameUi = &Platform::SceneObject::Create("GameScreens", &g.Object().Tf()).AddComponent<RecordingScreens>();
        g.ui = gameUi;
    });
    screens = BuildCoreScreens(core->UIManager->Object(), *core);
    if (tune) tune(*screens.canvas);
}

void ScreensFixture::StartUp(const std::function<void(CanvasManager&)>& tune) {
    BuildScreens(tune);
    LoadToEnd();
    engine.Step();
}

CoreUIManager& ScreensFixture::Ui() const { return *core->UIManager; }

CanvasManager& ScreensFixture::Canvas() const { return *screens.canvas; }

std::vector<std::string> ScreensFixture::MenuEvents() const {
    std::vector<std::string> out;
    for (const RecordedEvent& e : recorded) {
        if (e.type != "enter_menu" && e.type != "exit_menu") continue;
        const bool named = e.value.is_object() && e.value.contains("menu_name") && e.value["menu_name"].is_string();
        out.push_back(e.type + " " + (named ? e.value["menu_name"].get<std::string>() : std::string("?")));
    }
    return out;
}

void ScreensFixture::SettleAnimations() {
    // The counts last one second, the fades a quarter of one; the frame clock is 1/60 s.
    engine.RunFrames(70);
}

void ScreensFixture::Tap(Platform::Vec2 at) {
    input.TapAt(static_cast<int>(Platform::Time::frameCount()) + 1, at);
    engine.RunFrames(2);
}

Platform::Vec2 ScreensFixture::WaitPressable(const Platform::Ref<Platform::Button>& button, int maxFrames) {
    for (int i = 0; i <= maxFrames; ++i) {
        if (std::optional<Platform::Vec2> at = PressPoint(button.Get())) return *at;
        engine.Step();
    }
    ADD_FAILURE() << "the button did not become pressable in " << maxFrames << " frames";
    return {};
}

std::string ScreensFixture::TextOf(const Platform::SceneObject& holder, int child) {
    const Platform::Transform* t = child < 0 ? &holder.Tf() : holder.Tf().GetChild(child);
    const Platform::Text* text = t ? t->Object().Get<Platform::Text>() : nullptr;
    return text ? text->GetText() : std::string("<no text>");
}

}  // namespace Core::Testing
