// The tutorial record: its texts, its help order, its lookup and its saved done flag.
#include <gtest/gtest.h>

#include "data/SaveManager.h"
#include "frame/support/LogLines.h"
#include "progression/TutorialFixture.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

class InfoTutorialTest : public TutorialFixture {};

TEST(InfoTutorialOrder, NoneGoesLastOtherwiseTheLowerPriorityFirst) {
    struct Case {
        int type, priority, otherType, otherPriority, expected;
    };
    const Case cases[] = {
        {0, 0, 1, 5, 1},                                      // None after any other, whatever the priorities
        {1, 5, 0, 0, -1},                                     // any other before None
        {1, 3, 2, 1, 2},                                      // the difference of the priorities
        {2, 1, 1, 3, -2}, {1, 4, 2, 4, 0}, {0, 1, 0, 3, -2},  // two None records still order by priority
    };
    for (const Case& c : cases) {
        InfoTutorial a, b;
        a.Type = static_cast<EnumTutorialScreen>(c.type);
        a.PriorityHelp = c.priority;
        b.Type = static_cast<EnumTutorialScreen>(c.otherType);
        b.PriorityHelp = c.otherPriority;
        EXPECT_EQ(a.CompareTo(b), c.expected) << c.type << "/" << c.priority << " vs " << c.otherType << "/" << c.otherPriority;
    }
}

TEST(InfoTutorialTexts, KeyAndTextFormNameTheKind) {
    InfoTutorial t;
    EXPECT_EQ(t.KeySaveIsDone(), "iTutoPopup_IsDone_None");
    EXPECT_EQ(t.ToString(), "[iTutorial] None");
    t.Type = static_cast<EnumTutorialScreen>(2);  // a kind the lawn game does not name
    EXPECT_EQ(t.KeySaveIsDone(), "iTutoPopup_IsDone_2");
    EXPECT_EQ(t.ToString(), "[iTutorial] 2");
}

TEST_F(InfoTutorialTest, GetAnswersTheRegistrysRecordOrNoneWithAnError) {
    StartUp();
    EXPECT_EQ(InfoTutorial::Get(Kind(2)), &Record(2));
    EXPECT_EQ(InfoTutorial::Get(EnumTutorialScreen::None), &Record(0));
    EXPECT_EQ(InfoTutorial::Get(Kind(4)), nullptr);
    EXPECT_TRUE(HasLine(*log.operator->(), "[iTutorial] Get: allTutorialPopups has no entry 4", LogSeverity::Error));
}

TEST_F(InfoTutorialTest, TheDoneFlagIsSavedUnderItsKeyAndReadBack) {
    StartUp();
    ASSERT_FALSE(prefs.HasKey("iTutoPopup_IsDone_3"));
    Record(3).isDone = true;
    Record(3).Save();
    EXPECT_EQ(prefs.GetInt("iTutoPopup_IsDone_3", -1), 1);
    EXPECT_FALSE(prefs.HasKey("iTutoPopup_IsDone_1"));
    InfoTutorial readBack;
    readBack.Type = Kind(3);
    core->SaveManager->LoadInfoTutorialOnce(readBack);
    EXPECT_TRUE(readBack.isDone);
    // And back to not done.
    Record(3).isDone = false;
    Record(3).Save();
    core->SaveManager->LoadInfoTutorialOnce(readBack);
    EXPECT_FALSE(readBack.isDone);
}

TEST_F(InfoTutorialTest, TheStartUpReadsEveryDoneFlag) {
    prefs.SetInt("iTutoPopup_IsDone_2", 1);
    StartUp();
    EXPECT_FALSE(Record(1).isDone);
    EXPECT_TRUE(Record(2).isDone);
    EXPECT_FALSE(Record(3).isDone);
}

}  // namespace
}  // namespace Core::Testing
