// The quest hub with a small test game's quest list, driven from gamestat additions through the
// core game: the current quest, one completion per game, advancing, and progress read back.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "frame/support/TestGameQuests.h"
#include "progression/QuestManager.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

class QuestManagerTest : public CoreSceneFixture {
protected:
    void Start() {
        Build([this](RecordingGameManager&, CoreData& d) { core->QuestManager->SetQuests(TestGameQuests(d, 5)); });
        LoadToEnd();
    }
    QuestManager& Quests() { return *core->QuestManager; }
    // The test game's new game: the hub hears of it, then the core runs its own.
    void NewGame() {
        Quests().OnNewGame();
        core->OnNewGame();
        engine.RunFrames(2);
    }
};

TEST_F(QuestManagerTest, GamestatAdditionsDriveTheCurrentQuestToOneCompletionPerGame) {
    Start();
    ASSERT_NE(Quests().QuestCurrent(), nullptr);
    EXPECT_EQ(Quests().IdxCurrentQuest(), 0);
    EXPECT_EQ(Quests().AllQuests()[1]._idx, 1);

    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Bonus, 0.7f);
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 0);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Bonus, 3);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 50);  // the score quest is not current
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 3);
    EXPECT_FALSE(Quests().IsQuestCompletedThisGame);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Bonus, 4);
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 5);
    EXPECT_TRUE(Quests().IsQuestCompletedThisGame);
    EXPECT_EQ(Quests().LastQuestCompleted(), &Quests().AllQuests()[0]);
    EXPECT_EQ(prefs.GetInt("Quest_0_SaveXCurrent"), 5);

    // The pop-up closes: the next quest is current, but this game has had its completion.
    Quests().CheckQuestCompletedAndChangeCurrentQuest();
    ASSERT_EQ(Quests().IdxCurrentQuest(), 1);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 60);
    engine.Step();
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 0);

    NewGame();  // the score is back to 0
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 60);
    engine.Step();
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 60);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, 20);
    engine.Step();
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 60);
    InfoGamestat::SetNewValueCurrent(EnumGamestatTypeStd::Score, 130);
    engine.Step();
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 100);
    EXPECT_EQ(Quests().LastQuestCompleted(), &Quests().AllQuests()[1]);
    Quests().CheckQuestCompletedAndChangeCurrentQuest();
    EXPECT_EQ(Quests().QuestCurrent(), nullptr);  // every quest done
    NewGame();                                    // no completion in this game: no advance
    Quests().CheckQuestCompletedAndChangeCurrentQuest();
    EXPECT_EQ(Quests().IdxCurrentQuest(), 2);
}

TEST_F(QuestManagerTest, SavedProgressComesBackAndTheFirstUnfinishedQuestIsCurrent) {
    prefs.SetInt("Quest_0_SaveXCurrent", 5);
    prefs.SetInt("Quest_1_SaveXCurrent", 40);
    Start();
    EXPECT_EQ(Quests().IdxCurrentQuest(), 1);
    EXPECT_EQ(Quests().QuestCurrent()->xCurrent, 40);
    EXPECT_FALSE(Quests().IsQuestCompletedThisGame);
}

TEST_F(QuestManagerTest, SavedProgressOutsideTheObjectiveIsCappedWithAnError) {
    prefs.SetInt("Quest_0_SaveXCurrent", -2);
    prefs.SetInt("Quest_1_SaveXCurrent", 400);
    Start();
    EXPECT_EQ(Quests().AllQuests()[0].xCurrent, 0);
    EXPECT_EQ(Quests().AllQuests()[1].xCurrent, 100);
    EXPECT_TRUE(HasLine(*log.operator->(),
                        "[QuestManager] saved progress 400 under Quest_1_SaveXCurrent is outside 0..100; 100 is kept",
                        LogSeverity::Error));
}

TEST_F(QuestManagerTest, WithoutAListThereIsNoCurrentQuest) {
    Build();
    LoadToEnd();
    EXPECT_EQ(Quests().QuestCurrent(), nullptr);
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Bonus, 3);
    Quests().CheckQuestCompletedAndChangeCurrentQuest();
    EXPECT_EQ(Quests().IdxCurrentQuest(), 0);
    EXPECT_EQ(Quests().KeySaveIdxCurrentQuest, std::string("General_IdxCurrentQuest"));
}

}  // namespace
}  // namespace Core::Testing
