// The quest banner of the core screens: what it shows of the current quest, its slides, the
// end-of-game sequence with its timing and its skip by touch, the refusal during a slide, and
// the quests switch.
#include <gtest/gtest.h>

#include <optional>

#include "frame/support/LogLines.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/app/Application.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreUIManager.h"
#include "ui/support/QuestGameFixture.h"

namespace Core::Testing {
namespace {

using Platform::Color;
using Platform::LogSeverity;

constexpr float kFrame = 1.0f / 60;
// A slide keeps the value of its last frame, a little short of its end.
constexpr float kShortOfEnd = 5;

void ExpectColor(Color actual, Color expected, const char* what) {
    EXPECT_TRUE(actual == expected) << what << ": " << actual.r << " " << actual.g << " " << actual.b << " " << actual.a;
}

class QuestPopUpTest : public QuestGameFixture {};

TEST_F(QuestPopUpTest, ShowsTheCountAndFillOfTheCurrentQuestAndPreparesForTheValidation) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(3);
    ASSERT_EQ(Quests().QuestCurrent()->xCurrent, 3);

    banner.Refresh();
    EXPECT_TRUE(banner.Object().IsActiveSelf());
    EXPECT_EQ(banner.TxtChallengeN->GetText(), "Challenge 1 Reach 10");
    EXPECT_EQ(banner.TxtBar->GetText(), "3 / 10");
    EXPECT_FLOAT_EQ(banner.ImgBarFG->FillAmount(), 0.3f);
    ExpectColor(banner.TxtChallengeN->GetColor(), Color::White(), "title");
    ExpectColor(banner.ImgToValidate->GetColor(), banner.ColGrey, "box");
    EXPECT_FALSE(banner.ImgValidated->IsEnabled());

    banner.Refresh(true);
    EXPECT_EQ(banner.TxtBar->GetText(), "3 / 10");
    EXPECT_FLOAT_EQ(banner.ImgBarFG->FillAmount(), 0);
    ExpectColor(banner.TxtChallengeN->GetColor(), Color::White(), "title");
    ExpectColor(banner.TxtBar->GetColor(), Color::White(), "count");
    EXPECT_TRUE(banner.ImgValidated->IsEnabled());
    EXPECT_EQ(banner.ImgValidated->Tf().LocalScale().x, 0);

    // Done: the good colour on the texts and the box, a full bar; preparing still shows white.
    AddBonuses(9);
    banner.Refresh();
    const Color good = Data().colorGood;
    EXPECT_EQ(banner.TxtBar->GetText(), "10 / 10");
    EXPECT_FLOAT_EQ(banner.ImgBarFG->FillAmount(), 1);
    ExpectColor(banner.TxtChallengeN->GetColor(), good, "done title");
    ExpectColor(banner.TxtBar->GetColor(), good, "done count");
    ExpectColor(banner.ImgToValidate->GetColor(), good, "done box");
    EXPECT_TRUE(banner.ImgValidated->IsEnabled());
    banner.Refresh(true);
    ExpectColor(banner.TxtChallengeN->GetColor(), Color::White(), "prepared title");
    ExpectColor(banner.ImgToValidate->GetColor(), banner.ColGrey, "prepared box");

    // The challenge number is the index given, from 1.
    banner.Setup(Quests().AllQuests()[1], 4, false);
    EXPECT_EQ(banner.TxtChallengeN->GetText().rfind("Challenge 5 Reach ", 0), 0u) << banner.TxtChallengeN->GetText();
    EXPECT_EQ(banner.TxtBar->GetText(), "0 / 100");
}

TEST_F(QuestPopUpTest, SlidesBetweenOutsideAndInsideTheTopEdgeAndContinueFromWhereTheyAre) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    // The default screen: one canvas unit a pixel.
    EXPECT_FLOAT_EQ(banner.YOutsideTop(), 1920 * 0.5f + banner.HeightPopUp + banner.MarginTop);
    EXPECT_FLOAT_EQ(banner.YInsideTop(), 1920 * 0.5f - banner.MarginTop);
    EXPECT_FLOAT_EQ(banner.YMid(), banner.HeightPopUp * 0.5f);

    // Hidden: hiding does nothing.
    const float hiddenY = BannerY();
    banner.HideToTop();
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_FALSE(banner.IsMoving());
    EXPECT_EQ(BannerY(), hiddenY);

    banner.ShowFromTop();
    EXPECT_TRUE(banner.Object().IsActiveSelf());
    EXPECT_TRUE(banner.IsMoving());
    EXPECT_FLOAT_EQ(BannerY(), banner.YOutsideTop());
    EXPECT_EQ(banner.TxtBar->GetText(), "0 / 10");
    RunGameSeconds(0.3f + kFrame);
    EXPECT_FALSE(banner.IsMoving());
    EXPECT_NEAR(BannerY(), banner.YInsideTop(), kShortOfEnd);
    EXPECT_TRUE(banner.Object().IsActiveSelf());

    // Halfway up, a new show starts from the height the hide had reached.
    banner.HideToTop();
    RunGameSeconds(0.15f);
    const float halfway = BannerY();
    EXPECT_GT(halfway, banner.YInsideTop() + 20);
    EXPECT_LT(halfway, banner.YOutsideTop() - 20);
    banner.ShowFromTop();
    EXPECT_FLOAT_EQ(BannerY(), halfway);
    engine.Step();
    EXPECT_LT(BannerY(), halfway);
    RunGameSeconds(0.3f);
    EXPECT_NEAR(BannerY(), banner.YInsideTop(), kShortOfEnd);

    // Hidden by default once up; kept shown when asked.
    banner.HideToTop(true);
    RunGameSeconds(0.3f + kFrame);
    EXPECT_TRUE(banner.Object().IsActiveSelf());
    EXPECT_NEAR(BannerY(), banner.YOutsideTop(), kShortOfEnd);
    banner.HideToTop();
    RunGameSeconds(0.3f + kFrame);
    EXPECT_FALSE(banner.Object().IsActiveSelf());
}

TEST_F(QuestPopUpTest, OnAScaledCanvasTheTopEdgeIsStillTheCanvassTop) {
    Platform::Application::Current().setScreenSize(540, 960);
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    // Half the pixels, the same canvas: the banner hangs from the same canvas height.
    EXPECT_FLOAT_EQ(banner.YInsideTop(), 1920 * 0.5f - banner.MarginTop);
    EXPECT_FLOAT_EQ(banner.YOutsideTop(), 1920 * 0.5f + banner.HeightPopUp + banner.MarginTop);
}

TEST_F(QuestPopUpTest, TheEndOfGameSequenceKeepsItsTimesInGameTime) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(10);
    ASSERT_TRUE(Quests().IsQuestCompletedThisGame);
    // Half speed: every step of the sequence takes twice as long in real time, the same in game time.
    Platform::Time::SetScale(0.5f);
    const int gamesBefore = NewGames();
    const double start = Platform::Time::time();
    banner.ShowAtEndOfGame();
    EXPECT_TRUE(banner.IsShowingNotifEndGame());
    EXPECT_FLOAT_EQ(BannerY(), banner.YOutsideTop());
    EXPECT_FLOAT_EQ(banner.ImgBarFG->FillAmount(), 0);

    std::optional<double> validates, advances, leaves, newGame;
    float yAtAdvance = 0;
    const float realStart = static_cast<float>(Platform::Time::realTime());
    for (int i = 0; i < 600 && !newGame; ++i) {
        engine.Step();
        const double t = Platform::Time::time() - start;
        if (!validates && banner.AnimValidates->IsPlaying()) validates = t;
        if (!advances && Quests().IdxCurrentQuest() == 1) {
            advances = t;
            yAtAdvance = BannerY();
            EXPECT_NEAR(yAtAdvance, banner.YMid(), kShortOfEnd);
        }
        if (advances && !leaves && BannerY() > yAtAdvance + 0.5f) leaves = t;
        if (!newGame && NewGames() > gamesBefore) newGame = t;
    }
    ASSERT_TRUE(validates && advances && leaves && newGame);
    const float validation = banner.AnimValidates->Duration();
    // A wait ended inside a frame goes on at the next one: a few frames of slack each way.
    const double slack = 4 * kFrame * 0.5;
    EXPECT_NEAR(*validates, 0.5, slack);
    EXPECT_NEAR(*advances, 0.5 + validation + 0.25, 2 * slack);
    EXPECT_NEAR(*leaves, 0.5 + validation + 0.25 + 1.5, 2 * slack);
    EXPECT_NEAR(*newGame, 0.5 + validation + 0.25 + 1.5 + 0.6, 3 * slack);
    EXPECT_GT(Platform::Time::realTime() - realStart, 2 * 3.3);
    EXPECT_EQ(NewGames(), gamesBefore + 1);
    EXPECT_FALSE(banner.IsShowingNotifEndGame());
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);
}

TEST_F(QuestPopUpTest, ATouchDuringTheEndOfGameStartsTheNewGameAtOnceAndAdvancesTheQuestOnce) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(10);
    const int gamesBefore = NewGames();
    banner.ShowAtEndOfGame();
    RunGameSeconds(0.8f);  // validating
    ASSERT_TRUE(banner.AnimValidates->IsPlaying());
    ASSERT_EQ(Quests().IdxCurrentQuest(), 0);

    const int frame = static_cast<int>(Platform::Time::frameCount()) + 1;
    input.PressAt(frame, {540, 300});
    engine.Step();
    EXPECT_EQ(NewGames(), gamesBefore + 1);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);
    EXPECT_FALSE(banner.IsShowingNotifEndGame());
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_FALSE(banner.IsMoving());
    EXPECT_FALSE(banner.AnimValidates->IsPlaying());
    EXPECT_EQ(banner.AnimValidates->CurrentTime(), 0);

    // Still held, then released: the sequence is over for good.
    RunGameSeconds(0.5f);
    input.ReleaseAt(static_cast<int>(Platform::Time::frameCount()) + 1, {540, 300});
    RunGameSeconds(4);
    EXPECT_EQ(NewGames(), gamesBefore + 1);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);
    EXPECT_FALSE(banner.Object().IsActiveSelf());

    // The skipped validation left the check mark at nothing; shown again, a done quest has it whole.
    Quests().SetIdxCurrentQuest(0);
    banner.ShowFromTop();
    EXPECT_TRUE(banner.ImgValidated->IsEnabled());
    EXPECT_EQ(banner.ImgValidated->Tf().LocalScale().x, 1);
}

TEST_F(QuestPopUpTest, AnEndOfGameRequestDuringASlideLogsTheErrorAndStartsTheNewGameAtOnce) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(10);
    banner.ShowFromTop();
    RunGameSeconds(0.1f);
    ASSERT_TRUE(banner.IsMoving());
    const int gamesBefore = NewGames();

    banner.ShowAtEndOfGame();
    EXPECT_TRUE(HasLine(*log.operator->(), "[uiPopUpQuestTop] crtn_ShowAtEndOfGame but already moving... aborting anim!",
                        LogSeverity::Error));
    EXPECT_EQ(NewGames(), gamesBefore + 1);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_FALSE(banner.IsMoving());
    EXPECT_FALSE(banner.IsShowingNotifEndGame());
    RunGameSeconds(4);
    EXPECT_EQ(NewGames(), gamesBefore + 1);
}

TEST_F(QuestPopUpTest, ASecondEndOfGameRequestWhileTheSequenceRunsIsIgnored) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(10);
    const int gamesBefore = NewGames();
    banner.ShowAtEndOfGame();
    // In the slide in, during the validation, and in the slide out after the advance.
    float elapsed = 0;
    for (float at : {0.2f, 0.7f, 3.1f}) {
        RunGameSeconds(at - elapsed);
        elapsed = at;
        if (at > 3) ASSERT_TRUE(banner.IsMoving());
        banner.ShowAtEndOfGame();
        EXPECT_TRUE(banner.IsShowingNotifEndGame()) << at;
        EXPECT_EQ(NewGames(), gamesBefore) << at;
    }
    EXPECT_EQ(CountLines(*log.operator->(), uiPopUpQuestTop::kMsgAlreadyShowingEndOfGame, LogSeverity::Warning), 3);
    EXPECT_EQ(CountLines(*log.operator->(), uiPopUpQuestTop::kErrAlreadyMoving, LogSeverity::Error), 0);
    RunGameSeconds(1);
    EXPECT_EQ(NewGames(), gamesBefore + 1);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);  // advanced once: the score quest was not skipped
    EXPECT_FALSE(banner.Object().IsActiveSelf());
}

TEST_F(QuestPopUpTest, ShowAndHideCompletedValidatesWaitsThreeSecondsAndHidesWithoutANewGame) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(10);
    const int gamesBefore = NewGames();
    banner.ShowAndHideCompleted();
    EXPECT_TRUE(banner.IsMoving());
    RunGameSeconds(0.3f + 2 * kFrame);
    EXPECT_TRUE(banner.AnimValidates->IsPlaying());
    EXPECT_NEAR(BannerY(), banner.YInsideTop(), kShortOfEnd);
    RunGameSeconds(banner.AnimValidates->Duration() + 3 - 0.1f);
    EXPECT_FALSE(banner.IsMoving());
    EXPECT_TRUE(banner.Object().IsActiveSelf());
    EXPECT_EQ(banner.ImgValidated->Tf().LocalScale().x, 1);
    RunGameSeconds(0.2f);
    EXPECT_TRUE(banner.IsMoving());
    RunGameSeconds(0.4f);
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_EQ(NewGames(), gamesBefore);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 0);  // only the end of a game advances
}

TEST_F(QuestPopUpTest, WithQuestsOffNothingShowsAndNoGameStarts) {
    StartQuestGame(false);
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(10);
    const int gamesBefore = NewGames();
    const float y = BannerY();
    banner.ShowFromTop();
    banner.ShowAndHideCompleted();
    banner.ShowAtEndOfGame();
    core->CompletedLevel(1);  // the test game's end hands over to the banner
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    RunGameSeconds(5);
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_EQ(BannerY(), y);
    EXPECT_EQ(NewGames(), gamesBefore);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 0);
}

// The test game plays its quest list to its end: gamestat additions complete a quest, the end of
// the level runs the banner's sequence, the next quest is current in the new game.
TEST_F(QuestPopUpTest, ATestGameCompletesItsQuestsThroughTheBannerEndToEnd) {
    StartQuestGame();
    uiPopUpQuestTop& banner = Banner();
    const auto playToNewGame = [&](bool& sawValidation, bool& sawMiddle) {
        const int before = NewGames();
        for (int i = 0; i < 400 && NewGames() == before; ++i) {
            engine.Step();
            sawValidation |= banner.AnimValidates->IsPlaying();
            sawMiddle |= !banner.IsMoving() && banner.Object().IsActiveSelf() && BannerY() < banner.YMid() + kShortOfEnd;
        }
        return NewGames() == before + 1;
    };

    // Game 1: four, then six bonuses complete the first quest.
    AddBonuses(4);
    EXPECT_FALSE(Quests().IsQuestCompletedThisGame);
    AddBonuses(6);
    ASSERT_TRUE(Quests().IsQuestCompletedThisGame);
    core->CompletedLevel(1);
    EXPECT_TRUE(banner.IsShowingNotifEndGame());
    EXPECT_EQ(banner.TxtBar->GetText(), "10 / 10");
    bool validated = false, middle = false;
    ASSERT_TRUE(playToNewGame(validated, middle));
    EXPECT_TRUE(validated);
    EXPECT_TRUE(middle);
    EXPECT_FALSE(banner.Object().IsActiveSelf());
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);
    EXPECT_FALSE(Quests().IsQuestCompletedThisGame);  // the new game started afresh
    EXPECT_EQ(prefs.GetInt("Quest_0_SaveXCurrent"), 10);
    // The banner showed the next quest before it slid away.
    EXPECT_EQ(banner.TxtBar->GetText(), "0 / 100");

    // Game 2: a level without completion still ends through the banner, and advances nothing.
    engine.RunFrames(3);
    AddBonuses(5);
    core->CompletedLevel(2);
    validated = middle = false;
    ASSERT_TRUE(playToNewGame(validated, middle));
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);

    // Game 3: the score quest follows its gamestat to the objective.
    engine.RunFrames(3);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, 130);
    engine.Step();
    ASSERT_TRUE(Quests().IsQuestCompletedThisGame);
    core->CompletedLevel(3);
    validated = middle = false;
    ASSERT_TRUE(playToNewGame(validated, middle));
    EXPECT_TRUE(validated);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 2);
    EXPECT_EQ(Quests().QuestCurrent(), nullptr);

    // Every quest done: the end of a level goes straight to the new game, the banner stays away.
    const int before = NewGames();
    core->CompletedLevel(4);
    EXPECT_EQ(NewGames(), before + 1);
    EXPECT_FALSE(banner.Object().IsActiveSelf());
}

}  // namespace
}  // namespace Core::Testing
