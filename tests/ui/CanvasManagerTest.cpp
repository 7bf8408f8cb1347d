// The HUD canvas: counters animating to their value, the level bar's kinds, the real level, the
// safe area, the panels driven by the animator, the sound button and the gamestats it follows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/InfoGamestat.h"
#include "data/SaveManager.h"
#include "frame/support/LogLines.h"
#include "input/CurveManager.h"
#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "progression/TutorialManager.h"
#include "ui/CanvasAnimation.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"
#include "ui/support/ScreensFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// The frame counts below rely on the engine stepping 1/60 s of game time per frame.
constexpr int kFramesPerSecond = 60;

class CanvasManagerTest : public ScreensFixture {
protected:
    std::string Coins() const { return TextOf(*Canvas().Coins, 1); }
    std::string Score() const { return TextOf(*Canvas().ScoreObject(), -1); }
    // Follows child positions: the first child of the level bar's third child. Reordering the
    // children of the bar breaks this lookup.
    Platform::Image& Fill() const { return *Canvas().LevelBar->Tf().GetChild(2)->GetChild(0)->Object().Get<Platform::Image>(); }
    // The smooth-step curve, rounded to a whole number. From 0 to 120, t = 0.25 gives 0.15625 of
    // the way, 18.75, so 19; t = 0.5 gives exactly 60.
    static int Expected(float from, float to, float t) {
        const float e = t * t * (3 - 2 * t);
        return static_cast<int>(std::lround(from + (to - from) * e));
    }
};

TEST_F(CanvasManagerTest, ACounterCountsToItsValueInOneSecondOfGameTime) {
    StartUp();
    // Lets the start-up animations run out first, so that the frames counted below belong to this
    // counter alone.
    SettleAnimations();
    ASSERT_EQ(Coins(), "0");
    Canvas().SetResources(120);
    EXPECT_EQ(Canvas().Resources(), 120);  // stored at once
    // Entry 0 is read straight after the set and each step adds one, so the loop ends with 60
    // entries, the last of them taken after 59 steps.
    std::vector<int> shown = {std::stoi(Coins())};
    for (int frame = 1; frame < kFramesPerSecond; ++frame) {
        engine.Step();
        shown.push_back(std::stoi(Coins()));
    }
    // Eased: slow, fast, slow, never going back, and there after one second.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]) << i;
    EXPECT_EQ(shown.back(), 120);
    // Entry 29 should show the half-way value 60, give or take 1. The set itself thus counts as
    // the first frame: if counting began with the first step, t would be 29/60 here and the
    // counter would show 57.
    EXPECT_NEAR(shown[kFramesPerSecond / 2 - 1], Expected(0, 120, 0.5f), 1);
    // Entry 5 is at t = 0.1, where the curve gives 3. A count without easing would stand at 12 and
    // fail.
    EXPECT_LT(shown[5], 120 / 10);
    const Platform::Transform& icon = *Canvas().Coins->Tf().GetChild(0);
    // A quaternion holds half the angle: three turns are 1080 degrees, and the cosine of 540 is
    // -1. Both w = 1 and w = -1 mean no rotation, hence the absolute value.
    EXPECT_NEAR(std::fabs(icon.LocalRotation().w), 1.0f, 1e-4f) << "three full turns end where they began";
    // The icon's neighbour keeps the scale of the curve's end, evaluated at 1, and need not come
    // back to exactly 1.
    const float scale = 1 + 0.05f * CurveManager::instance()->curveShakeCam.Evaluate(1);
    EXPECT_NEAR(Canvas().Coins->Tf().GetChild(1)->LocalScale().x, scale, 1e-5f);
}

TEST_F(CanvasManagerTest, ASecondValueWithinTheSecondCountsOnFromTheStoredOne) {
    StartUp();
    SettleAnimations();
    Canvas().SetScore(100);
    engine.RunFrames(10);
    // Makes sure that the number on screen is still far from the stored 100; otherwise the check
    // after the next set could not tell the two starting points apart.
    ASSERT_LT(std::stoi(Score()), 50);
    Canvas().SetScore(50);
    // From the 100 stored by the first set, not from the number on screen.
    EXPECT_EQ(Score(), "100");
    SettleAnimations();
    EXPECT_EQ(Score(), "50");
}

TEST_F(CanvasManagerTest, OnlyLevelBarsWithAFillAnimateTheProgress) {
    StartUp();
    SettleAnimations();
    struct Case {
        int levelBarType;
        float value;
        float fillAfter;
    };
    // The order matters, as the fill carries over from case to case. Kinds 1 and 2 leave it alone
    // and run first, while it is still 0; after kind 0 it would stand at 0.6.
    const std::vector<Case> cases = {{1, 0.6f, 0}, {2, 0.7f, 0}, {0, 0.6f, 0.6f}, {3, 0.2f, 0.2f}};
    for (const Case& c : cases) {
        Canvas().LevelBarType = c.levelBarType;
        Canvas().SetProgress(c.value);
        SettleAnimations();
        // The value is stored for each kind of bar, whether or not the bar draws it.
        EXPECT_FLOAT_EQ(Canvas().Progress(), c.value) << c.levelBarType;
        EXPECT_NEAR(Fill().FillAmount(), c.fillAfter, 1e-5f) << c.levelBarType;
    }
}

TEST_F(CanvasManagerTest, AProgressChangedMidwayGoesOnFromTheFillShown) {
    StartUp();
    SettleAnimations();
    Canvas().SetProgress(1);
    engine.RunFrames(kFramesPerSecond / 2);
    const float midway = Fill().FillAmount();
    // These two bounds guard the test itself: the change below has to come in the middle of the
    // animation, neither before it has moved nor after it has ended.
    ASSERT_GT(midway, 0.2f);
    ASSERT_LT(midway, 0.8f);
    Canvas().SetProgress(0);
    // Unlike the counters, which go on from the stored value, the bar goes on from what is drawn;
    // starting from the stored 1 would make it jump.
    EXPECT_NEAR(Fill().FillAmount(), midway, 0.01f);  // no jump
    SettleAnimations();
    EXPECT_FLOAT_EQ(Fill().FillAmount(), 0);
}

TEST_F(CanvasManagerTest, TheLevelShownIsTheRealOneUnlessTheValueIsToBeShown) {
    StartUp();
    SettleAnimations();
    struct Case {
        bool displayRealLevel;
        int set;
        const char* current;
        const char* next;
    };
    // The real level is the persistent Level gamestat: 1 after start-up.
    for (const Case& c : {Case{false, 42, "1", "2"}, Case{true, 42, "42", "43"}}) {
        Canvas().DisplayRealLevel = c.displayRealLevel;
        // The flag has to be set before this call for the texts it produces to follow it. With the
        // flag off, the 42 passed in must not appear.
        Canvas().SetLevel(c.set);
        SettleAnimations();
        EXPECT_EQ(TextOf(*Canvas().LevelBar, 1), c.current);
        EXPECT_EQ(TextOf(*Canvas().LevelBar, 3), c.next);
    }
}

TEST_F(CanvasManagerTest, TheSafeAreaIsAppliedOnceEachTimeItChanges) {
    StartUp();
    Platform::Camera& effects = Platform::SceneObject::Create("EffectCamera").AddComponent<Platform::Camera>();
    Canvas().EffectCamera = effects;
    // Counts over the whole log, so the numbers add up during the test: the full area stands at 1
    // after creation and at 2 once the notch is gone again.
    const auto applied = [&](const std::string& area) {
        return CountLines(log.Sink(), "New safe area applied to CoreCanvas: " + area + " on full extents w=1080, h=1920",
                          LogSeverity::Info);
    };
    ASSERT_EQ(applied("x=0, y=0, w=1080, h=1920"), 1);  // when created

    // The system counts from the top (a 90 px notch); the canvas from the bottom (70 px below).
    const Platform::ScreenRect notch{0, 90, 1080, 1760};
    // 1920 - 90 - 1760 leaves the 70 expected as y below. Three frames follow a single change, so
    // a count of 1 also shows that an unchanged area is not applied again.
    Platform::Application::Current().setSafeArea(notch);
    engine.RunFrames(3);
    EXPECT_EQ(applied("x=0, y=70, w=1080, h=1760"), 1);
    EXPECT_EQ(Canvas().LastSafeArea, (Platform::SafeAreaRect{0, 70, 1080, 1760}));
    // The expected anchors come from the shared helper, so this checks that the panel uses them,
    // not the arithmetic behind them.
    const Platform::SafeArea::AnchorBox anchors = Platform::SafeArea::Anchors(notch, 1080, 1920);
    EXPECT_EQ(Canvas().Panel->AnchorMin(), anchors.min);
    EXPECT_EQ(Canvas().Panel->AnchorMax(), anchors.max);
    EXPECT_FLOAT_EQ(effects.OrthographicSize(), 1080);
    // The settings button keeps clear of the notch.
    const Platform::UiArea button = screens.settingsButton->Object().Get<Platform::UiRect>()->ScreenArea();
    // The top edge counted from the bottom may reach 1830; half a pixel is allowed for rounding.
    EXPECT_LE(button.y + button.height, 1920 - 90 + 0.5f);

    Platform::Application::Current().setSafeArea({0, 0, 1080, 1920});
    engine.Step();
    EXPECT_EQ(applied("x=0, y=0, w=1080, h=1920"), 2);
    EXPECT_EQ(Canvas().Panel->AnchorMin(), Platform::Vec2(0, 0));
    EXPECT_EQ(Canvas().Panel->AnchorMax(), Platform::Vec2(1, 1));
}

// A window resized while the game runs: the safe area that follows the screen is applied again,
// and the canvas scales to the new size.
TEST_F(CanvasManagerTest, TheSafeAreaAndTheCanvasFollowAResizedScreen) {
    StartUp();
    // Just the screen size is changed here; the safe area is expected to take the new size without
    // being set.
    Platform::Application::Current().setScreenSize(540, 960);
    engine.Step();
    EXPECT_EQ(CountLines(log.Sink(), "New safe area applied to CoreCanvas: x=0, y=0, w=540, h=960 on full extents w=540, h=960",
                         LogSeverity::Info),
              1);
    EXPECT_EQ(Canvas().Panel->AnchorMax(), Platform::Vec2(1, 1));
    // On a canvas still 1080 by 1920 a button near the right or top edge would lie outside the 540
    // by 960 screen.
    const Platform::UiArea button = screens.settingsButton->Object().Get<Platform::UiRect>()->ScreenArea();
    EXPECT_LE(button.x + button.width, 540.5f) << "the canvas kept its old size";
    EXPECT_LE(button.y + button.height, 960.5f) << "the canvas kept its old size";
}

// The saved sound volume (0 here) is read once the application reports that it is playing: one
// that is being ended never gets there, and the icon keeps its default.
class CanvasWaitsToPlay : public CanvasManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CanvasWaitsToPlay, TheSoundIconIsReadOnlyOnceTheApplicationPlays) {
    const bool terminating = GetParam();
    // Has to be reported before StartUp, since the canvas reads the volume during or after it.
    if (terminating) Platform::Application::Current().Report(Platform::AppLifecycleEvent::Terminating);
    // The volume must be 0, because the icon's default is on: any audible volume would give the
    // same icon in both cases.
    StartUp([this](CanvasManager&) { core->SaveManager->SetVolumeSFX(0); });
    SettleAnimations();
    // The expected answer equals the parameter: still on when terminating, off when the saved 0
    // was read.
    EXPECT_EQ(Canvas().IsSoundOn(), terminating);
    EXPECT_EQ(Canvas().SoundIcon->Sprite(), terminating ? Canvas().SoundOn : Canvas().SoundOff);
}

INSTANTIATE_TEST_SUITE_P(PlayingOrTerminating, CanvasWaitsToPlay, ::testing::Bool());

TEST_F(CanvasManagerTest, PanelsFadeInAndArePutAwayWhenTheirHideEnds) {
    StartUp();
    Platform::SceneObject& start = *Canvas().StartObjectSpawned;
    Platform::SceneObject& end = *Canvas().EndObjectSpawned;
    Platform::SceneObject& tuto = *Canvas().TutoObjectSpawned;
    EXPECT_TRUE(start.IsActiveSelf());
    EXPECT_FALSE(tuto.IsActiveSelf());

    Ui().OnClickPlay_TitleScreen();
    // Three frames are too few for the fade to end, so the old panel and the new one are both
    // active here.
    engine.RunFrames(3);
    EXPECT_TRUE(start.IsActiveSelf()) << "still fading out";
    EXPECT_TRUE(tuto.IsActiveSelf());
    // The hint of the canvas's tutorial type, and no other.
    const Platform::Transform& hints = *tuto.Tf().GetChild(1);
    for (int i = 0; i < hints.ChildCount(); ++i)
        EXPECT_EQ(hints.GetChild(i)->Object().IsActiveSelf(), i == static_cast<int>(Canvas().TypeTuto)) << i;
    SettleAnimations();
    EXPECT_FALSE(start.IsActiveSelf());

    // The second round reuses the same panel, so it also shows that the children are switched anew
    // and do not keep the state of the first round.
    for (const bool success : {true, false}) {
        Ui().ShowDeathScreen(success);
        engine.Step();
        EXPECT_TRUE(end.IsActiveSelf());
        // Child 1 belongs to a failed level and child 2 to a won one; exactly one of them shows.
        EXPECT_EQ(end.Tf().GetChild(1)->Object().IsActiveSelf(), !success);
        EXPECT_EQ(end.Tf().GetChild(2)->Object().IsActiveSelf(), success);
        Ui().HideDeathScreen();
        SettleAnimations();
        EXPECT_FALSE(end.IsActiveSelf());
    }
}

TEST_F(CanvasManagerTest, TheTutorialHintGoesAtTheFirstPress) {
    StartUp();
    Ui().OnClickPlay_TitleScreen();
    SettleAnimations();
    Platform::SceneObject& tuto = *Canvas().TutoObjectSpawned;
    ASSERT_TRUE(tuto.IsActiveSelf());
    // The hint pauses the game through the tutorial manager, and the first press resumes it.
    EXPECT_TRUE(core->TutoManager->IsShowingTutorialPopup);
    EXPECT_TRUE(core->IsPaused);
    EXPECT_FALSE(core->IsGameRunning());
    Tap({100, 600});  // anywhere: the hint catches no pointer
    EXPECT_FALSE(core->TutoManager->IsShowingTutorialPopup);
    EXPECT_FALSE(core->IsPaused);
    EXPECT_TRUE(core->IsGameRunning()) << core->StoppedAt;
    // The animator's flag drops at the press, while the object itself stays until the hide
    // animation has ended, which is why its check comes after settling.
    EXPECT_FALSE(Canvas().Object().Get<Platform::Animator>()->GetBool(CanvasManager::kParamShowTuto));
    SettleAnimations();
    EXPECT_FALSE(tuto.IsActiveSelf());
}

TEST_F(CanvasManagerTest, TheSoundButtonSavesOnAsOneAndOffAsZero) {
    StartUp();
    SaveManager& save = *core->SaveManager;
    // A value that is neither 0 nor 1, so that switching back on can be told from restoring what
    // was saved.
    save.SetVolumeSFX(0.3f);
    ASSERT_TRUE(Canvas().IsSoundOn());
    Canvas().ClickSound();
    EXPECT_FALSE(Canvas().IsSoundOn());
    EXPECT_FLOAT_EQ(save.VolumeSFX(), 0);
    EXPECT_EQ(Canvas().SoundIcon->Sprite(), Canvas().SoundOff);
    Canvas().ClickSound();
    EXPECT_FLOAT_EQ(save.VolumeSFX(), 1);  // not the 0.3 saved before
    EXPECT_EQ(Canvas().SoundIcon->Sprite(), Canvas().SoundOn);
    // If both sprites were the same, the two comparisons above would prove nothing.
    EXPECT_NE(Canvas().SoundOn, Canvas().SoundOff);
}

TEST_F(CanvasManagerTest, TheCountersFollowTheGamestats) {
    StartUp();
    SettleAnimations();
    // 35.9 is chosen so that cutting off the fraction, 35, differs from rounding, 36.
    InfoGamestat::AddToValuePersistent(EnumGamestatTypeStd::SoftCurrency, 35.9f);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 12);
    SettleAnimations();
    EXPECT_EQ(Canvas().Resources(), 35);  // truncated
    EXPECT_EQ(Coins(), "35");
    EXPECT_EQ(Score(), "12");
    // No bar kind is set here, so this also needs the default kind to be one that has a fill.
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::LevelProgress, 0.5f);
    SettleAnimations();
    EXPECT_NEAR(Fill().FillAmount(), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace Core::Testing
