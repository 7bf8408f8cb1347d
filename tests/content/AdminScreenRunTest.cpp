// The admin screen in the real main scene, booted headless with scripted touches: the corner taps
// open it, the floating button glides to an edge, the open panel keeps its touches from the mower,
// and its cheats, overrides, time scale and switches act on the running game. A release build has
// none of it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "content/Scenes.h"
#include "content/support/OfflineSceneRun.h"
#include "data/InfoGamestat.h"
#include "devtools/DebugReadouts.h"
#include "devtools/admin/AdminPopup.h"
#include "devtools/admin/AdminScreenManager.h"
#include "devtools/admin/LogConsoleView.h"
#include "devtools/admin/OverrideRow.h"
#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "input/InputManager.h"
#include "platform/input/ScriptedInput.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/net/Network.h"
#include "platform/physics/Physics.h"
#include "platform/render/CullingServer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "progression/TutorialManager.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/ToggleButton.h"

namespace Content {
namespace {

using Admin::AdminScreenManager;
using Core::CoreGameManager;
using Core::EnumGamestatTypeStd;
using Platform::Vec2;

CoreGameManager* Core() { return CoreGameManager::Instance(); }
bool Running() { return Core() && Core()->IsGameRunning(); }
int Frame() { return static_cast<int>(Platform::Time::frameCount()); }
// A point of the 1080 x 1920 screen given as fractions, from the bottom-left corner.
Vec2 At(float x, float y) { return {x * 1080, y * 1920}; }

// The first object called `name` below `root`, depth first.
Platform::SceneObject* Descendant(const Platform::SceneObject& root, const std::string& name) {
    for (int i = 0; i < root.Tf().ChildCount(); ++i) {
        Platform::SceneObject& child = root.Tf().GetChild(i)->Object();
        if (child.Name() == name) return &child;
        if (Platform::SceneObject* found = Descendant(child, name)) return found;
    }
    return nullptr;
}

// The button of the control called `name`: on it, or on its apply button or switch.
Platform::Button* ButtonOf(const Platform::SceneObject& root, const std::string& name) {
    Platform::SceneObject* o = Descendant(root, name);
    if (!o) return nullptr;
    if (auto* b = o->Get<Platform::Button>()) return b;
    for (const char* part : {"Apply", "Switch"})
        if (Platform::SceneObject* p = Descendant(*o, part)) return p->Get<Platform::Button>();
    return nullptr;
}

class AdminScreenRunTest : public Testing::OfflineSceneRun, public ::testing::Test {
protected:
    explicit AdminScreenRunTest(bool release = false) {
        LaunchSettings settings;
        settings.release = release;
        RegisterScenes(engine, settings);
        engine.LoadScene(0);
    }
    // Loaded, on the start screen.
    AdminScreenManager& Loaded() {
        EXPECT_TRUE(StepUntil([] { return Core() && Core()->UIManager->IsShowingStartScreen(); }, 600));
        auto* admin = engine.FindFirst<AdminScreenManager>(true);
        EXPECT_NE(admin, nullptr);
        return *admin;
    }
    // Past the start screen and the how-to-play hint, as a player gets there.
    AdminScreenManager& Playing() {
        AdminScreenManager& admin = Loaded();
        std::optional<Vec2> play;
        EXPECT_TRUE(StepUntil(
            [&] { return (play = Core::PressPoint(Core()->UIManager->CanvasManager->PlayButton.Get())).has_value(); }, 300));
        if (play) taps.TapAt(Frame() + 1, *play);
        EXPECT_TRUE(StepUntil([] { return Core()->TutoManager->IsShowingTutorialPopup || Running(); }, 300));
        if (Core()->TutoManager->IsShowingTutorialPopup) taps.TapAt(Frame() + 1, At(0.5f, 0.5f));
        EXPECT_TRUE(StepUntil(Running, 300));
        engine.RunFrames(10);
        return admin;
    }
    // One tap each 10 frames (a sixth of a second), the first on the next frame.
    void Taps(std::initializer_list<Vec2> points) {
        int frame = Frame() + 1;
        for (Vec2 p : points) {
            taps.TapAt(frame, p);
            frame += 10;
        }
        engine.RunFrames(static_cast<int>(points.size()) * 10 + 2);
    }
    static Platform::Button& ButtonNamed(AdminScreenManager& admin, const std::string& name) {
        Platform::Button* button = ButtonOf(admin.Object(), name);
        if (!button) throw std::runtime_error("no button " + name);
        return *button;
    }
    static Platform::TextField& FieldIn(AdminScreenManager& admin, const std::string& row) {
        return *Descendant(*Descendant(admin.Object(), row), "Input")->Get<Platform::TextField>();
    }
    static Admin::OverrideRow* OverrideRowFor(AdminScreenManager& admin, const std::string& caption) {
        Platform::SceneObject* o = Descendant(*admin._ScrollViewContent, caption);
        return o ? o->Get<Admin::OverrideRow>() : nullptr;
    }
};

// The four taps of the shortcut, each within the allowed tolerance of its corner point.
const Vec2 kTap1 = At(0.05f, 0.15f), kTap2 = At(0.12f, 0.08f), kTap3 = At(0.95f, 0.1f), kTap4 = At(0.85f, 0.15f);

TEST_F(AdminScreenRunTest, FourCornerTapsOpenTheWindowOnTheInformationTab) {
    AdminScreenManager& admin = Loaded();
    ASSERT_TRUE(admin.Object().IsActiveInHierarchy());
    EXPECT_FALSE(admin.IsPanelOpen());
    EXPECT_FALSE(admin._adminWindowCanvasGroup->Object().IsActiveInHierarchy());
    Taps({kTap1, kTap2, kTap3});
    EXPECT_FALSE(admin.IsPanelOpen());
    EXPECT_EQ(admin.ShortcutTapIndex(), 3);
    Taps({kTap4});
    EXPECT_TRUE(admin.IsPanelOpen());
    EXPECT_TRUE(admin._adminWindowCanvasGroup->Object().IsActiveInHierarchy());
    EXPECT_EQ(admin._adminWindowCanvasGroup->Alpha(), 1);
    EXPECT_EQ(admin.CurrentTab(), AdminScreenManager::TabType::AdminTab);
    EXPECT_TRUE(admin._infoTab->IsActiveInHierarchy());
    EXPECT_FALSE(admin._logTab->IsActiveInHierarchy());
    EXPECT_TRUE(admin.IsWaitingForFirstTap());  // the sequence starts over
    // The core screen controller holds it, and the pointer input asks it.
    EXPECT_TRUE(Core()->UIManager->AdminPanel == Platform::Ref<Core::BaseAdminScreen>(&admin));
    EXPECT_TRUE(Core()->InputManager->IsOnOpenAdminPanel(At(0.5f, 0.5f)));
    EXPECT_FALSE(Core()->InputManager->IsOnOpenAdminPanel(At(0.5f, 0.01f)));

    // Its close button closes it.
    ButtonNamed(admin, "CloseButton").Press();
    EXPECT_FALSE(admin.IsPanelOpen());
    EXPECT_FALSE(admin._adminWindowCanvasGroup->Object().IsActiveInHierarchy());
    EXPECT_FALSE(Core()->InputManager->IsOnOpenAdminPanel(At(0.5f, 0.5f)));
}

TEST_F(AdminScreenRunTest, AWrongTapStartsTheSequenceOverWithoutCountingAsAFirstTap) {
    AdminScreenManager& admin = Loaded();
    // The centre of the screen after the second tap: the last two taps are not enough.
    Taps({kTap1, kTap2, At(0.5f, 0.5f)});
    EXPECT_TRUE(admin.IsWaitingForFirstTap());
    EXPECT_EQ(admin.ShortcutTapIndex(), 0);
    Taps({kTap3, kTap4});
    EXPECT_FALSE(admin.IsPanelOpen());

    // A wrong third tap near the first corner is not a first tap: counted as one, the three after
    // it would open the window.
    Taps({kTap1, kTap2, kTap1});
    EXPECT_TRUE(admin.IsWaitingForFirstTap());
    Taps({kTap2, kTap3, kTap4});
    EXPECT_FALSE(admin.IsPanelOpen());

    // Then the whole sequence still opens it.
    Taps({kTap1, kTap2, kTap3, kTap4});
    EXPECT_TRUE(admin.IsPanelOpen());
}

TEST_F(AdminScreenRunTest, APauseLongerThanAllowedStartsTheSequenceOverWithoutAnotherTap) {
    AdminScreenManager& admin = Loaded();
    Taps({kTap1, kTap2, kTap3});
    ASSERT_EQ(admin.ShortcutTapIndex(), 3);
    const int frames = static_cast<int>(admin._maxTimeBetweenShortcutTaps * 60) + 2;
    engine.RunFrames(frames);
    EXPECT_TRUE(admin.IsWaitingForFirstTap());
    Taps({kTap4});
    EXPECT_FALSE(admin.IsPanelOpen());
}

TEST_F(AdminScreenRunTest, WithTheShortcutSwitchedOffTheTapsOpenNothing) {
    AdminScreenManager& admin = Loaded();
    admin.ShowAdminWindow();                 // its controls take input while it is open
    ButtonNamed(admin, "Shortcut").Press();  // the row's switch, pressed from code
    EXPECT_FALSE(admin.IsShortcutOn());
    admin.ShowPopup();
    Taps({kTap1, kTap2, kTap3, kTap4});
    EXPECT_FALSE(admin.IsPanelOpen());
}

TEST_F(AdminScreenRunTest, TheFloatingButtonGlidesToTheNearestEdgeInAQuarterSecondOfRealTimeAtTimeScaleZero) {
    AdminScreenManager& admin = Playing();
    Admin::AdminPopup& popup = *admin._popupManager;
    EXPECT_FALSE(popup.IsShown());  // authored hidden: the taps open the panel
    admin.ShowAdminWindow();
    ButtonNamed(admin, "AdminButton").Press();
    EXPECT_TRUE(admin.ShowsAdminButton());
    admin.ShowPopup();
    ASSERT_TRUE(popup.IsShown());
    engine.RunFrames(20);  // its first glide, to the right edge
    const Vec2 half = popup.HalfSize();
    EXPECT_EQ(half, Vec2(65, 65));  // 130 units, one pixel each at 1080 pixels wide
    EXPECT_EQ(popup.Position(), Vec2(1080 - 65, 960));

    Platform::Time::SetScale(0);
    const Vec2 from = popup.Position();
    const int start = Frame() + 1;
    taps.DragAt(start, from, {30, 500}, 10);  // released on frame start + 11
    StepUntil([&] { return Frame() == start + 11; }, 30);
    engine.Step();  // the release frame: the glide starts
    EXPECT_TRUE(popup.IsGliding());
    EXPECT_FALSE(popup.IsBeingDragged());
    engine.RunFrames(7);  // under half the glide
    EXPECT_GT(popup.Position().x, 30);
    EXPECT_LT(popup.Position().x, 65);
    engine.RunFrames(9);  // a quarter of a second after release, and a frame to spare
    EXPECT_FALSE(popup.IsGliding());
    EXPECT_NEAR(popup.Position().x, 65, 1e-3);
    EXPECT_NEAR(popup.Position().y, 500, 1e-3);
    EXPECT_EQ(Platform::Time::scale(), 0);

    // A click (no drag) opens the window.
    taps.TapAt(Frame() + 1, popup.Position());
    engine.RunFrames(3);
    EXPECT_TRUE(admin.IsPanelOpen());
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(AdminScreenRunTest, ATouchOnTheOpenPanelDoesNotSteerTheMower) {
    AdminScreenManager& admin = Playing();
    auto* mower = engine.FindFirst<CustomGame::AiMain>();
    ASSERT_NE(mower, nullptr);
    // A drag across the window's empty lower part, held for half a second.
    auto drag = [&] {
        const Platform::Vec3 before = mower->Tf().Position();
        taps.DragAt(Frame() + 1, At(0.5f, 0.2f), At(0.2f, 0.2f), 30);
        engine.RunFrames(40);
        const Platform::Vec3 after = mower->Tf().Position();
        return (after - before).Length();
    };
    admin.ShowAdminWindow();
    EXPECT_LT(drag(), 1e-3f);
    EXPECT_TRUE(Running());
    // The same drag with the window closed steers it.
    admin.ShowPopup();
    EXPECT_GT(drag(), 0.5f);
}

// Dragging the floating button moves the button, not the mower.
TEST_F(AdminScreenRunTest, ADragOfTheFloatingButtonDoesNotSteerTheMower) {
    AdminScreenManager& admin = Playing();
    auto* mower = engine.FindFirst<CustomGame::AiMain>();
    ASSERT_NE(mower, nullptr);
    Admin::AdminPopup& popup = *admin._popupManager;
    admin.ShowAdminWindow();
    ButtonNamed(admin, "AdminButton").Press();
    admin.ShowPopup();
    engine.RunFrames(20);  // settled at the right edge
    ASSERT_TRUE(popup.IsShown());
    const Vec2 from = popup.Position();
    const Platform::Vec3 before = mower->Tf().Position();
    taps.DragAt(Frame() + 1, from, {from.x, 300}, 30);
    engine.RunFrames(40);
    EXPECT_LT((mower->Tf().Position() - before).Length(), 1e-3f);
    EXPECT_NEAR(popup.Position().y, 300, 1e-3);
    EXPECT_FALSE(admin.IsPanelOpen());
}

TEST_F(AdminScreenRunTest, AGamestatOverrideReachesTheHud) {
    AdminScreenManager& admin = Playing();
    ASSERT_EQ(admin.OverrideRowCount(), 12);
    // One row per standard kind but None, in order, captions byte for byte.
    const std::array<std::string, 12> captions{"Override Score",
                                               "Override TimePlayedSecs",
                                               "Override Distance",
                                               "Override Death",
                                               "Override Level",
                                               "Override LevelProgress",
                                               "Override TimeSinceAppLaunchSecs",
                                               "Override Obstacle",
                                               "Override Bonus",
                                               "Override NbGames",
                                               "Override SoftCurrency",
                                               "Override HardCurrency"};
    Platform::Transform& content = admin._ScrollViewContent->Tf();
    ASSERT_EQ(content.ChildCount(), 12);
    for (int i = 0; i < 12; ++i) {
        auto* row = content.GetChild(i)->Object().Get<Admin::OverrideRow>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->caption->GetText(), captions[static_cast<size_t>(i)]);
    }

    admin.ShowAdminWindow();
    ButtonNamed(admin, "GameStatsTabButton").Press();
    EXPECT_TRUE(admin._gameStatsTab->IsActiveInHierarchy());
    Admin::OverrideRow* coins = OverrideRowFor(admin, "Override SoftCurrency");
    ASSERT_NE(coins, nullptr);
    coins->valueField->SetText("250");
    coins->button->Press();
    EXPECT_EQ(Core::InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::SoftCurrency), 250);
    engine.RunFrames(90);  // the counter counts up for a second
    Platform::Transform* counter = Core()->UIManager->CanvasManager->Coins->Tf().GetChild(1);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Object().Get<Platform::Text>()->GetText(), "250");

    // Not a number: 0.
    Core::InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd::Score, 5);
    Admin::OverrideRow* score = OverrideRowFor(admin, "Override Score");
    score->valueField->SetText("12a");
    score->button->Press();
    EXPECT_EQ(Core::InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::Score), 0);
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

TEST_F(AdminScreenRunTest, ALevelOverrideStartsANewGameOnThatLevelAndABadTextChangesNothing) {
    AdminScreenManager& admin = Playing();
    admin.ShowAdminWindow();  // its controls take input while it is open
    Platform::TextField& level = FieldIn(admin, "Level");
    level.SetText("4x");
    EXPECT_THROW(admin.OverrideLevel(level), std::invalid_argument);
    EXPECT_EQ(Core()->RealLevel(), 1);
    level.SetText("4");
    ButtonNamed(admin, "Level").Press();
    EXPECT_EQ(Core()->RealLevel(), 4);
    EXPECT_TRUE(Core()->UIManager->IsShowingStartScreen());  // a new game
}

TEST_F(AdminScreenRunTest, TheWinCheatCompletesTheLevel) {
    AdminScreenManager& admin = Playing();
    admin.ShowAdminWindow();  // its controls take input while it is open
    const int level = Core()->RealLevel();
    ButtonNamed(admin, "Win").Press();
    EXPECT_TRUE(log->Contains("Completed level !"));
    EXPECT_EQ(Core()->RealLevel(), level + 1);
    EXPECT_TRUE(Core()->UIManager->IsShowingDeathScreen());
    EXPECT_FALSE(Running());
}

TEST_F(AdminScreenRunTest, TheFailCheatEndsTheLevelAsFailed) {
    AdminScreenManager& admin = Playing();
    admin.ShowAdminWindow();  // its controls take input while it is open
    const int level = Core()->RealLevel();
    ButtonNamed(admin, "Fail").Press();
    EXPECT_EQ(Core()->RealLevel(), level);
    EXPECT_TRUE(Core()->UIManager->IsShowingDeathScreen());
    EXPECT_FALSE(Running());
}

TEST_F(AdminScreenRunTest, TheTimeScaleInputSetsTheEngineTimeScaleAndANonNumberStopsTime) {
    AdminScreenManager& admin = Playing();
    admin.ShowAdminWindow();  // its controls take input while it is open
    Platform::TextField& scale = FieldIn(admin, "TimeScale");
    Platform::Button& apply = ButtonNamed(admin, "TimeScale");
    scale.SetText("0.5");
    apply.Press();
    EXPECT_EQ(Platform::Time::scale(), 0.5f);
    const double before = Platform::Time::time();
    engine.RunFrames(60);
    EXPECT_NEAR(Platform::Time::time() - before, 0.5, 0.02);
    scale.SetText("fast");
    apply.Press();
    EXPECT_EQ(Platform::Time::scale(), 0);
}

TEST_F(AdminScreenRunTest, TheSwitchesShowAndHideTheReadouts) {
    AdminScreenManager& admin = Loaded();
    admin.ShowAdminWindow();  // its controls take input while it is open
    Core::DebugReadouts& readouts = *admin._readouts;
    ASSERT_TRUE(readouts.IsFpsShown() && readouts.IsMemoryShown());
    Core::ToggleButton& fps = *admin._fpsToggle;
    EXPECT_TRUE(fps.State);
    EXPECT_TRUE(fps._textOn->Object().IsActiveSelf());
    ButtonNamed(admin, "Fps").Press();
    EXPECT_FALSE(readouts.IsFpsShown());
    EXPECT_TRUE(readouts.IsMemoryShown());
    EXPECT_FALSE(fps.State);
    EXPECT_EQ(fps._textOff->GetText(), "OFF");
    EXPECT_TRUE(fps._textOff->Object().IsActiveSelf());
    EXPECT_FALSE(fps._textOn->Object().IsActiveSelf());
    ButtonNamed(admin, "Memory").Press();
    EXPECT_FALSE(readouts.IsMemoryShown());
    ButtonNamed(admin, "Fps").Press();
    EXPECT_TRUE(readouts.IsFpsShown());
    EXPECT_TRUE(fps.State);
}

TEST_F(AdminScreenRunTest, TheInformationLinesAndTheLogsTab) {
    AdminScreenManager& admin = Loaded();
    EXPECT_EQ(admin._buildVersion->GetText(), "Version : " + std::to_string(Core()->GameOptions().SaveVersion));
    EXPECT_EQ(admin._isReleaseText->GetText(), "Is release ? No");

    admin.ShowAdminWindow();
    ButtonNamed(admin, "LogTabButton").Press();
    EXPECT_EQ(admin.CurrentTab(), AdminScreenManager::TabType::LogsTab);
    EXPECT_EQ(admin._logButton->GetColor(), admin._selectedTabColor);
    EXPECT_EQ(admin._infoButton->GetColor(), admin._unselectedTabColor);
    Platform::Log::Warning("the mower ran out of fuel");
    engine.Step();
    const Platform::Text& text = *admin._logView->_text;
    EXPECT_TRUE(text.GetText().ends_with("[W] the mower ran out of fuel")) << text.GetText();

    // A line longer than the console goes on below instead of leaving at its edge.
    const int linesBefore = text.LineCount();
    std::string longLine = "a long line:";
    while (longLine.size() < 400) longLine += " and on";
    Platform::Log::Info(longLine);
    engine.Step();
    EXPECT_GE(text.LineCount(), linesBefore + 3);
    EXPECT_LE(text.RenderedWidth(), text.Object().Get<Platform::UiRect>()->Size().x);
}

TEST_F(AdminScreenRunTest, TheFloatingButtonCountsTheLogLinesSinceItLastShowed) {
    AdminScreenManager& admin = Loaded();
    admin.ShowAdminWindow();
    admin.ToggleAdminButtonVisibility();
    admin.ShowPopup();  // shown: its counts start again
    const auto& view = *admin._popupManager->_logPopup;
    engine.Step();
    EXPECT_EQ(view._warningText->GetText(), "0");
    EXPECT_EQ(view._errorText->GetText(), "0");
    Platform::Log::Warning("a warning for the counts");
    Platform::Log::Error("an error for the counts");
    Platform::Log::Error("another error for the counts");
    engine.Step();
    EXPECT_EQ(view._warningText->GetText(), "1");
    EXPECT_EQ(view._errorText->GetText(), "2");
    // Shown again, it counts from there.
    admin.ShowAdminWindow();
    admin.ShowPopup();
    engine.Step();
    EXPECT_EQ(view._errorText->GetText(), "0");
}

class AdminScreenReleaseRunTest : public AdminScreenRunTest {
protected:
    AdminScreenReleaseRunTest() : AdminScreenRunTest(true) {}
};

TEST_F(AdminScreenReleaseRunTest, NothingOfItShowsAndTheTapsOpenNothing) {
    AdminScreenManager& admin = Loaded();
    EXPECT_FALSE(admin.Object().IsActiveInHierarchy());
    EXPECT_FALSE(admin.IsShortcutOn());
    EXPECT_EQ(admin._isReleaseText->GetText(), "Is release ? Yes");
    Taps({kTap1, kTap2, kTap3, kTap4});
    EXPECT_FALSE(admin.IsPanelOpen());
    EXPECT_FALSE(admin._adminWindowCanvasGroup->Object().IsActiveInHierarchy());
    EXPECT_FALSE(admin._popupManager->IsShown());
    EXPECT_FALSE(Core()->InputManager->IsOnOpenAdminPanel(At(0.5f, 0.5f)));
}

}  // namespace
}  // namespace Content
