// The tutorial manager with the authored pop-up panel: the help sequence, what a shown pop-up
// shows, the pause it holds, the refusals, closing and the delayed release of the illustration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ResourceStore.h"
#include "frame/support/LogLines.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/TutorialFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// Takes the tutorial manager through showing, refusing and closing pop-ups, and checks the panel's
// widgets together with the game's pause. Each test calls StartUp first, and ExpectPausedByPopUp
// and ExpectRunning then compare the manager's flag with the core's state, because the two have to
// change together. Closing happens in stages: the game resumes at once, the panel disappears when
// its fade ends in real time, and the illustration and the outside object are released after a
// delay in game time.
class TutorialManagerTest : public TutorialFixture {
protected:
    // A null object counts as hidden, so CloseShown can also be asked when there is no close
    // button.
    bool Shown(Platform::SceneObject* o) { return o && o->IsActiveSelf(); }
    bool BackdropShown() { return Shown(&Tutos().imgTutoBlackBG->Object()); }
    bool CloseShown() { return Shown(Tutos().objCloseTutoPopup.Get()); }
    const std::string& Description() { return Tutos().txtProTutoDesc->GetText(); }
    const std::string& Illustration() { return Tutos().imgTutoPopupContent->Sprite(); }
    // Invokes the click handlers directly, so no pointer input has to travel through the engine.
    void PressClose() { Tutos().objCloseTutoPopup->Get<Platform::Button>()->OnClick().Invoke(); }
    bool IllustrationLoaded() { return ResourceStore::Current().IsLoaded(kIllustrationPath, AssetType::Sprite); }
    void ExpectPausedByPopUp() {
        EXPECT_TRUE(Tutos().IsShowingTutorialPopup);
        EXPECT_TRUE(core->IsPaused);
        EXPECT_FALSE(core->IsGameRunning());
        EXPECT_EQ(core->StoppedAt, "game paused or tuto");
    }
    void ExpectRunning() {
        EXPECT_FALSE(Tutos().IsShowingTutorialPopup);
        EXPECT_FALSE(core->IsPaused);
        EXPECT_TRUE(core->IsGameRunning()) << core->StoppedAt;
    }
};

TEST_F(TutorialManagerTest, TheHelpSequenceLeavesOutPriorityZeroAndPutsTheLowerFirst) {
    StartUp();
    std::vector<int> priorities, kinds;
    for (const InfoTutorial* t : Tutos().allTutoOrderedForHelp) {
        priorities.push_back(t->PriorityHelp);
        kinds.push_back(static_cast<int>(t->Type));
    }
    // Kinds 1, 2 and 3 have the priorities 3, 0 and 1. The 0 drops out and the rest sort upwards,
    // which puts kind 3 before kind 1.
    EXPECT_EQ(priorities, (std::vector<int>{1, 3}));
    EXPECT_EQ(kinds, (std::vector<int>{3, 1}));
    // The help shows the first of them, chaining allowed.
    Tutos().ShowAllTutorials();
    ASSERT_NE(Tutos().ShowingPopup(), nullptr);
    EXPECT_EQ(Tutos().ShowingPopup(), &Record(3));
    EXPECT_EQ(Description(), "en3");
    EXPECT_TRUE(CloseShown());
    ExpectPausedByPopUp();
}

TEST_F(TutorialManagerTest, WithoutAnyHelpPriorityTheHelpShowsNothing) {
    StartUp([](std::vector<InfoTutorial>& table) {
        // This has to happen in the table before the load, since the help sequence is made from it
        // during the start-up.
        for (InfoTutorial& t : table) t.PriorityHelp = 0;
    });
    EXPECT_TRUE(Tutos().allTutoOrderedForHelp.empty());
    Tutos().ShowAllTutorials();
    EXPECT_EQ(Tutos().ShowingPopup(), nullptr);
    ExpectRunning();
}

TEST_F(TutorialManagerTest, TheOutsideObjectReplacesTheBackdropAndOnlyChainingShowsItsCloseButton) {
    StartUp();
    struct Case {
        bool outside, canChain;
        bool backdrop, close;
    };
    const Case cases[] = {
        {true, false, false, false},  // the game closes such a pop-up itself
        {false, false, true, true},   // without an outside object chaining counts as allowed
        {true, true, false, true},
        {false, true, true, true},
    };
    // The cases share one scene, so each pass has to end with the panel hidden and the game
    // running; a show while another pop-up is up would be ignored.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("outside ") + (c.outside ? "yes" : "no") + ", chaining " + (c.canChain ? "yes" : "no"));
        // The record changes after the start-up, so the manager has to read it when it shows the
        // pop-up. The empty reference clears what an earlier case left there.
        Record(1).objToShowOutsidePopup = c.outside ? pointer : Platform::Ref<Platform::SceneObject>();
        // Both count widgets are switched on first, so the checks below see the show turn them off
        // instead of finding them inactive already.
        Tutos().imgTutoCountBG->Object().SetActive(true);
        Tutos().txtProTutoCount->Object().SetActive(true);
        Tutos().ShowTutoPopup(Kind(1), c.canChain);

        EXPECT_EQ(Tutos().ShowingPopup(), &Record(1));
        EXPECT_EQ(Tutos().LastShownPopup(), &Record(1));
        EXPECT_TRUE(PopUpPanel().IsActiveSelf());
        EXPECT_TRUE(Tutos().animTutoShow->IsPlaying());
        EXPECT_FALSE(Tutos().animTutoHide->IsPlaying());
        EXPECT_EQ(BackdropShown(), c.backdrop);
        EXPECT_EQ(CloseShown(), c.close);
        EXPECT_EQ(pointer->IsActiveSelf(), c.outside);
        EXPECT_FALSE(Tutos().imgTutoCountBG->Object().IsActiveSelf());
        EXPECT_FALSE(Tutos().txtProTutoCount->Object().IsActiveSelf());
        EXPECT_EQ(Description(), "en1");
        EXPECT_EQ(Illustration(), kIllustrationName);
        ExpectPausedByPopUp();

        // Put away as the game would, and the outside object with it once the fade is over.
        CloseTutorialPopup(Tutos());
        // The extra 0.1 s lets the delayed release run as well, since that and not the fade hides
        // the outside object.
        Run(Tutos().animTutoHide->Duration() + 0.1f);
        EXPECT_FALSE(PopUpPanel().IsActiveSelf());
        EXPECT_FALSE(pointer->IsActiveSelf());
        ExpectRunning();
    }
}

TEST_F(TutorialManagerTest, TheCloseButtonResumesAtOnceAndReleasesTheIllustrationAfterTheFadeInGameTime) {
    StartUp();
    Record(1).objToShowOutsidePopup = pointer;
    Tutos().ShowTutoPopup(Kind(1), true);
    Run(0.5f);
    ASSERT_TRUE(IllustrationLoaded());
    ASSERT_TRUE(CloseShown());
    PressClose();
    // No frame has run since the click, so the pause ends within the handler while the hide
    // timeline is still playing.
    ExpectRunning();
    EXPECT_TRUE(Tutos().animTutoHide->IsPlaying());
    // Frozen game time holds the release back; the fade goes on in real time.
    Platform::Time::SetScale(0);
    // One second of real time outlasts the fade, so the panel is gone. The sprite, its name in the
    // image and the outside object remain, because their release waits for game time.
    Run(1);
    EXPECT_FALSE(PopUpPanel().IsActiveSelf());
    EXPECT_TRUE(IllustrationLoaded());
    EXPECT_EQ(Illustration(), kIllustrationName);
    EXPECT_TRUE(pointer->IsActiveSelf());
    Platform::Time::SetScale(1);
    // The delay only starts to count now that game time moves again, so a further fade length has
    // to pass although the fade itself is long over.
    Run(Tutos().animTutoHide->Duration() + 0.1f);
    // Both sides have to let go: the store no longer holds the sprite, and the record's own handle
    // reports nothing loaded.
    EXPECT_FALSE(IllustrationLoaded());
    EXPECT_FALSE(Record(1).assetPopup.IsLoaded());
    EXPECT_EQ(Illustration(), "");
    EXPECT_FALSE(pointer->IsActiveSelf());
    // Shown again, the illustration loads again.
    Tutos().ShowTutoPopup(Kind(1), true);
    EXPECT_TRUE(IllustrationLoaded());
    EXPECT_EQ(Illustration(), kIllustrationName);
}

TEST_F(TutorialManagerTest, ASecondShowWhileOneIsUpIsIgnored) {
    StartUp();
    Tutos().ShowTutoPopup(Kind(1), false);
    // Kind 3 could be shown on its own and is turned away only because kind 1 is up.
    // LastShownPopup stays at kind 1 too, so an ignored request leaves no trace there.
    Tutos().ShowTutoPopup(Kind(3), true);
    EXPECT_EQ(Tutos().ShowingPopup(), &Record(1));
    EXPECT_EQ(Tutos().LastShownPopup(), &Record(1));
    EXPECT_EQ(Description(), "en1");
    ExpectPausedByPopUp();
}

TEST_F(TutorialManagerTest, AFullScreenPopUpIsRefusedAndTheGameGoesOn) {
    StartUp([](std::vector<InfoTutorial>& table) { table[2].isTextFullScreen = true; });
    Tutos().ShowTutoPopup(Kind(2), true);
    EXPECT_EQ(CountLines(*log.operator->(), "[TutoManager] Full Screen Tuto not supported", LogSeverity::Error), 1);
    // A refused full-screen pop-up is still noted as the last shown one, so LastShownPopup does
    // not prove that a panel appeared.
    EXPECT_EQ(Tutos().LastShownPopup(), &Record(2));
    EXPECT_FALSE(PopUpPanel().IsActiveSelf());
    EXPECT_FALSE(Tutos().animTutoShow->IsPlaying());
    ExpectRunning();
    // Nothing is up, so another pop-up may show.
    Tutos().ShowTutoPopup(Kind(3), true);
    EXPECT_EQ(Tutos().ShowingPopup(), &Record(3));
    ExpectPausedByPopUp();
}

TEST_F(TutorialManagerTest, AKindTheTableLacksShowsNothing) {
    StartUp();
    // The table ends at entry 3, so the lookup of 9 logs an error and the show stops there, with
    // the game still running.
    Tutos().ShowTutoPopup(Kind(9), true);
    EXPECT_TRUE(HasLine(*log.operator->(), "[iTutorial] Get: allTutorialPopups has no entry 9", LogSeverity::Error));
    EXPECT_EQ(Tutos().ShowingPopup(), nullptr);
    EXPECT_FALSE(PopUpPanel().IsActiveSelf());
    ExpectRunning();
}

TEST_F(TutorialManagerTest, AScreensOwnTutorialOnlyPausesAndItsHideResumes) {
    StartUp();
    // Without a kind no record is involved: the manager raises its flag and pauses the game, but
    // the panel stays hidden and ShowingPopup is null. Code that asks whether a tutorial is up
    // therefore has to read IsShowingTutorialPopup.
    Tutos().ShowTutoPopup();
    ExpectPausedByPopUp();
    EXPECT_FALSE(PopUpPanel().IsActiveSelf());
    EXPECT_EQ(Tutos().ShowingPopup(), nullptr);
    // A screen's own tutorial has no close button in the panel, so its hide is called directly,
    // and the game resumes without waiting for a frame.
    Tutos().OnHideCurrentTutoPopup();
    ExpectRunning();
}

TEST_F(TutorialManagerTest, TheRealGameStartLeavesAShownTutorialsPauseInPlace) {
    StartUp();
    Tutos().ShowTutoPopup();
    // This call ends an ordinary pause, as the last lines of the test show. With a tutorial up it
    // still reaches the game's own hook but leaves the pause to the tutorial's hide.
    core->OnRealGameStarts();
    EXPECT_EQ(game->calls.back(), "OnRealGameStarts");
    ExpectPausedByPopUp();
    Tutos().OnHideCurrentTutoPopup();
    ExpectRunning();
    // Without a tutorial up, the real game start resumes the game.
    core->TogglePause(true, false);
    core->OnRealGameStarts();
    ExpectRunning();
}

}  // namespace
}  // namespace Core::Testing
