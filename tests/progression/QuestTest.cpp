// One quest: its texts, the current-value and cumulating rules, progress that never goes down,
// one completion per game, and its saved progress.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "platform/app/Application.h"
#include "progression/QuestManager.h"

namespace Core::Testing {
namespace {

// Tests single quests built by hand, outside the quest hub's own list, against a loaded core
// scene. Make ties a quest to the core game and to a gamestat. The tests then move it through
// DoUpdate, which reads the gamestat's current value, through OnGameStatValueAdded, or directly
// with DoQuestProgress, and read back xCurrent and the number saved in prefs. The quests depend on
// the hub's IsQuestCompletedThisGame, which blocks progress while it is set.
class QuestTest : public CoreSceneFixture {
protected:
    QuestTest() {
        Build([](RecordingGameManager&, CoreData& d) {
            // The text names #X twice, so a replacement that stopped after the first one would
            // show.
            d.allInfosText[static_cast<size_t>(EnumTextType::Quest_Score)].allTextLocalised = {
                {Platform::SystemLanguage::English, "Play #X, then #X again"}};
            // The duration format makes this gamestat's rendering differ from the plain number,
            // which the text test needs.
            d.getInfoGamestat(EnumGamestatTypeStd::TimePlayedSecs).FormatValue = EnumFloatFormat::DurationSecs;
        });
        LoadToEnd();
    }
    // `Type` stays ReachScore whatever the rule and the gamestat are; InfoQuest and InfoGameStat
    // decide how the quest moves. InfoGameStat points at the scene's gamestat, so the quest must
    // not outlive the scene. Quests with the same `idx` share one saved number.
    Quest Make(EnumQuestTemplateType rule, EnumGamestatTypeStd stat, int objective, int idx = 0) {
        Quest q;
        q.Type = EnumQuestType::ReachScore;
        q.xObjective = objective;
        q._idx = idx;
        q._game = core;
        q.InfoQuest = Core::InfoQuest{EnumQuestType::ReachScore, rule, stat, EnumTextType::Quest_Score};
        q.InfoGameStat = &Stat(stat);
        return q;
    }
    Quest CurrentValue(int objective) {
        return Make(EnumQuestTemplateType::Gamestat_CurrentValue, EnumGamestatTypeStd::Score, objective);
    }
    Quest Cumulating(int objective) {
        return Make(EnumQuestTemplateType::Gamestat_CumulateValues, EnumGamestatTypeStd::Bonus, objective);
    }
};

TEST_F(QuestTest, ACurrentValueQuestIsCappedAtItsObjectiveAndSaved) {
    Quest q = CurrentValue(100);
    // 130 is past the objective of 100, so the quest stops at 100, and that capped number is also
    // the one saved.
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, 130);
    q.DoUpdate();
    EXPECT_EQ(q.xCurrent, 100);
    EXPECT_TRUE(q.IsCompleted());
    EXPECT_EQ(prefs.GetInt("Quest_0_SaveXCurrent"), 100);
}

TEST_F(QuestTest, ProgressNeverGoesDown) {
    Quest q = CurrentValue(100);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, 80.9f);
    q.DoUpdate();
    EXPECT_EQ(q.xCurrent, 80);  // floored
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, 50);
    q.DoUpdate();
    // The drop of the gamestat to 50 and this negative step are both ignored, in the saved number
    // too.
    q.DoQuestProgress(-5);
    EXPECT_EQ(q.xCurrent, 80);
    EXPECT_EQ(prefs.GetInt("Quest_0_SaveXCurrent"), 80);
    q.Reset();  // a new game's reset is the one way back
    EXPECT_EQ(q.xCurrent, 0);
}

TEST_F(QuestTest, ACumulatingQuestAddsUpWholePositiveAdditionsToItsGamestatOnly) {
    Quest q = Cumulating(10);
    struct Case {
        EnumGamestatTypeStd stat;
        float added;
        int expected;
    };
    // The cases run in order on one quest, so each expected value builds on the one before.
    // Fractions are dropped at each addition and not carried over: 0.7 and then 2.9 give 2,
    // although their sum is 3.6.
    const Case cases[] = {
        {EnumGamestatTypeStd::Bonus, 0.7f, 0},  // floors to 0: nothing moves
        {EnumGamestatTypeStd::Bonus, 2.9f, 2}, {EnumGamestatTypeStd::Bonus, -3, 2},
        {EnumGamestatTypeStd::Score, 5, 2},                                           // another gamestat
        {EnumGamestatTypeStd::Bonus, 1, 3},    {EnumGamestatTypeStd::Bonus, 40, 10},  // capped
        {EnumGamestatTypeStd::Bonus, 1, 10},
    };
    for (const Case& c : cases) {
        // The addition is handed to the quest directly; the gamestat itself keeps its value.
        q.OnGameStatValueAdded(Stat(c.stat), c.added);
        EXPECT_EQ(q.xCurrent, c.expected) << EnumName(c.stat) << " + " << c.added;
    }
    EXPECT_FALSE(q.IsQuestPreCheck(EnumQuestTemplateType::Gamestat_CumulateValues));  // completed
    // The quest above is completed, which already fails the check, so the matching of rules needs
    // an unfinished one.
    Quest fresh = Cumulating(10);
    EXPECT_TRUE(fresh.IsQuestPreCheck(EnumQuestTemplateType::Gamestat_CumulateValues));
    EXPECT_FALSE(fresh.IsQuestPreCheck(EnumQuestTemplateType::Gamestat_CurrentValue));
    // Without a description the check fails even for the rule it has just accepted.
    fresh.InfoQuest.reset();
    EXPECT_FALSE(fresh.IsQuestPreCheck(EnumQuestTemplateType::Gamestat_CumulateValues));
    fresh.OnGameStatValueAdded(Stat(EnumGamestatTypeStd::Bonus), 3);
    EXPECT_EQ(fresh.xCurrent, 0);  // no description, no rule
}

TEST_F(QuestTest, NothingMovesOnceAQuestWasCompletedThisGame) {
    Quest q = Cumulating(10);
    // The flag belongs to the hub and not to the quest: q stands at 0 of 10, yet neither way of
    // adding progress moves it.
    core->QuestManager->IsQuestCompletedThisGame = true;
    q.DoQuestProgress(4);
    q.OnGameStatValueAdded(Stat(EnumGamestatTypeStd::Bonus), 4);
    EXPECT_EQ(q.xCurrent, 0);
    // The hub's new game clears the flag, so the same call that did nothing before now adds its 4.
    core->QuestManager->OnNewGame();
    q.DoQuestProgress(4);
    EXPECT_EQ(q.xCurrent, 4);
}

TEST_F(QuestTest, TheSaveKeyNamesTheIndex) {
    Quest q = Cumulating(10);
    // The key follows _idx as it is now, so an index changed after the quest was built also
    // changes where its progress is saved.
    q._idx = 3;
    EXPECT_EQ(q.KeySaveXCurrent(), "Quest_3_SaveXCurrent");
    q.DoQuestProgress(6);
    EXPECT_EQ(prefs.GetInt("Quest_3_SaveXCurrent"), 6);
}

TEST_F(QuestTest, Texts) {
    // An objective of 90 seconds reads 01:30 in the duration format and 90 as a plain number,
    // which tells the two descriptions apart.
    Quest q = Make(EnumQuestTemplateType::Gamestat_CurrentValue, EnumGamestatTypeStd::TimePlayedSecs, 90);
    q.xCurrent = 3;
    EXPECT_EQ(q.InfoDesc(), "Play 01:30, then 01:30 again");  // in the gamestat's format
    EXPECT_EQ(q.StrDetailedDesc(), "Play 90, then 90 again");
    EXPECT_EQ(q.StrProgress(), "3/90");
    EXPECT_EQ(q.ToString(), "[Quest] ReachScore: 3 / 90 IsCompleted:False");
    EXPECT_EQ(q.GetInfoSimple(), "x90 ReachScore");
    EXPECT_EQ(q.InfoQuest->ToString(), "[InfoQuest] ReachScore template: Gamestat_CurrentValue text: Quest_Score");
    q.xCurrent = 90;
    EXPECT_EQ(q.ToString(), "[Quest] ReachScore: 90 / 90 IsCompleted:True");
    // The format comes from the gamestat, so without one the description falls back to the plain
    // number.
    q.InfoGameStat = nullptr;
    EXPECT_EQ(q.InfoDesc(), "Play 90, then 90 again");

    Platform::Application& app = Platform::Application::Current();
    // The playing state belongs to the application and not to the fixture, so it is put back at
    // the end. EXPECT goes on after a failure, so the restoring line is still reached.
    const bool wasPlaying = app.isPlaying();
    app.setPlaying(false);
    EXPECT_EQ(q.StrDetailedDesc(), "NOT PLAYING NO DESC :)");
    app.setPlaying(wasPlaying);
}

}  // namespace
}  // namespace Core::Testing
