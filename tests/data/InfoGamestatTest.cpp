// Gamestat rules: current and persistent values, records, cumulated totals, callbacks.
#include <gtest/gtest.h>

#include "frame/support/CoreSceneFixture.h"

namespace Core::Testing {
namespace {

// Checks how a gamestat's current value, persistent value, records and cumulated total move
// together or apart, depending on which setter is used and whether the player is playing. Most
// tests work on a standalone stat zeroed by Fresh and record its notifications as old and new
// pairs through Listen. Those that use lookups by kind first run LoadToEnd and then reach the
// registry's own records.
class InfoGamestatTest : public CoreSceneFixture {
protected:
    void SetUp() override { Build(); }  // a game-specific manager answers IsPlayerPlaying
    // Created while the fixture is constructed, before SetUp builds the scene.
    InfoGamestat stat = Fresh(EnumGamestatTypeStd::Score, 0);
    std::vector<std::pair<float, float>> currentChanges, persistentChanges;

    // A new stat holds -1 in both values, so both are set to 0 here to let tests count from zero.
    // The forced setter is used for the current value because it leaves the records alone.
    static InfoGamestat Fresh(EnumGamestatTypeStd type, float def) {
        InfoGamestat s{TypeOfGamestat(type)};
        s.ValueDefault = def;
        s.SetValueCurrentForced(0);
        s.SetValueCurrentPersistent(0);
        return s;
    }
    // Tests call this after their preparation, so the lists hold only later changes. The callbacks
    // capture the fixture and append to its two vectors.
    void Listen(InfoGamestat& s) {
        s.OnValueCurrentChanged.Add([this](float o, float n) { currentChanges.emplace_back(o, n); });
        s.OnValueCurrentPersistentChanged.Add([this](float o, float n) { persistentChanges.emplace_back(o, n); });
    }
};

TEST_F(InfoGamestatTest, ConstructionValuesAreMinusOne) {
    InfoGamestat s;
    EXPECT_EQ(s.ValueCurrent(), -1.0f);
    EXPECT_EQ(s.ValueCurrentPersistent(), -1.0f);
    EXPECT_TRUE(s.isShowStatMenu_BestSection);
    EXPECT_TRUE(s.isShowStatMenu_TotalSection);
}

TEST_F(InfoGamestatTest, SettingTheSameValueRunsNoCallbackAndNoRecord) {
    stat.SetValueCurrent(5);
    Listen(stat);
    // Lowering the maximum to 0 makes a skipped record check visible: had the second set of 5 been
    // processed, the maximum would be back at 5.
    stat.SetValueMax(0);
    stat.SetValueCurrent(5);
    EXPECT_TRUE(currentChanges.empty());
    EXPECT_EQ(stat.ValueMax(), 0.0f);
}

// During the callback the getter still gives the old 0, not the incoming 3. Listeners must take
// the new value from their second argument.
TEST_F(InfoGamestatTest, CallbacksRunBeforeTheValueIsStored) {
    float seen = -100;
    stat.OnValueCurrentChanged.Add([&](float, float) { seen = stat.ValueCurrent(); });
    stat.SetValueCurrent(3);
    EXPECT_EQ(seen, 0.0f);
    EXPECT_EQ(stat.ValueCurrent(), 3.0f);
}

// The 9 set while not playing is stored but leaves the maximum at 0. Once playing, 12 raises both
// the all-time maximum and the one since reset, and -2 sets a new minimum.
TEST_F(InfoGamestatTest, RecordsFollowTheCurrentValueOnlyWhileThePlayerPlays) {
    game->playing = false;
    stat.SetValueCurrent(9);
    EXPECT_EQ(stat.ValueMax(), 0.0f);
    EXPECT_FALSE(stat.IsNewMaxRecord());

    game->playing = true;
    stat.SetValueCurrent(12);
    EXPECT_EQ(stat.ValueMax(), 12.0f);
    EXPECT_TRUE(stat.IsNewMaxRecord());
    EXPECT_EQ(stat.ValueMaxSinceReset(), 12.0f);
    stat.SetValueCurrent(-2);
    EXPECT_EQ(stat.ValueMin(), -2.0f);
    EXPECT_TRUE(stat.IsNewMinRecord());
}

// A record must be beaten, not matched: 10 against a maximum of 10 raises no flag.
TEST_F(InfoGamestatTest, EqualingARecordIsNoNewRecord) {
    stat.SetValueMax(10);
    stat.SetValueCurrent(10);
    EXPECT_FALSE(stat.IsNewMaxRecord());
}

TEST_F(InfoGamestatTest, AddingMovesCurrentAndPersistentTogether) {
    Listen(stat);
    stat.AddToValueCurrent(2);
    stat.AddToValueCurrent(3);
    EXPECT_EQ(stat.ValueCurrent(), 5.0f);
    EXPECT_EQ(stat.ValueCurrentPersistent(), 5.0f);
    EXPECT_EQ(currentChanges, (std::vector<std::pair<float, float>>{{0, 2}, {2, 5}}));
    EXPECT_EQ(persistentChanges, (std::vector<std::pair<float, float>>{{0, 2}, {2, 5}}));
}

TEST_F(InfoGamestatTest, AddingZeroRunsNoCallbackAtAll) {
    stat.AddToValueCurrent(4);
    Listen(stat);
    stat.AddToValueCurrent(0);
    EXPECT_TRUE(currentChanges.empty());
    EXPECT_TRUE(persistentChanges.empty());
}

// The persistent value receives the change, not the new value. From 3, going 0 to 0.4 gives 3.4,
// back to 0 gives 3, and 0.4 again gives 3.4, so replaying a level does not add its progress
// twice. The float comparison allows for rounding in these sums.
TEST_F(InfoGamestatTest, SettingANewCurrentValueMovesThePersistentOneByTheDifference) {
    InfoGamestat progress = Fresh(EnumGamestatTypeStd::LevelProgress, 0);
    progress.SetValueCurrentPersistent(3);
    progress.SetNewValueCurrent(0.4f);
    progress.SetNewValueCurrent(0);
    EXPECT_EQ(progress.ValueCurrent(), 0.0f);
    EXPECT_FLOAT_EQ(progress.ValueCurrentPersistent(), 3.0f);
    progress.SetNewValueCurrent(0.4f);
    EXPECT_FLOAT_EQ(progress.ValueCurrentPersistent(), 3.4f);
}

// Jumping to 50 this way changes only the current value: no callback, no maximum, no persistent
// change.
TEST_F(InfoGamestatTest, AForcedCurrentValueLeavesPersistentAndRecordsAlone) {
    Listen(stat);
    stat.SetValueCurrentForced(50);
    EXPECT_EQ(stat.ValueCurrent(), 50.0f);
    EXPECT_EQ(stat.ValueCurrentPersistent(), 0.0f);
    EXPECT_EQ(stat.ValueMax(), 0.0f);
    EXPECT_TRUE(currentChanges.empty());
}

// The reset adds the current 7 to the stored 10, making 17, and returns the current value to its
// default of 1. ValueCumulated then reads 17 + 1 = 18. In the second round the 4 is dropped
// because nobody is playing, so the reading is again 17 + 1.
TEST_F(InfoGamestatTest, AResetWhilePlayingCumulatesThenReturnsToTheDefault) {
    InfoGamestat s = Fresh(EnumGamestatTypeStd::Level, 1);
    s.SetValueCumulated(10);
    s.SetValueCurrent(7);
    ASSERT_TRUE(s.IsNewMaxRecord());
    s.Reset();
    EXPECT_EQ(s.ValueCurrent(), 1.0f);
    EXPECT_EQ(s.ValueCumulated(), 10 + 7 + 1.0f);  // the total plus the current value
    EXPECT_EQ(s.ValueMaxSinceReset(), 1.0f);
    EXPECT_FALSE(s.IsNewMaxRecord());
    EXPECT_FALSE(s.IsNewMinRecord());
    EXPECT_EQ(s.ValueMax(), 7.0f);  // the all-time record stays

    game->playing = false;
    s.SetValueCurrent(4);
    s.Reset();
    EXPECT_EQ(s.ValueCumulated(), 10 + 7 + 1.0f);  // nothing cumulated while not playing
}

// A stat without a kind keeps its value through reset, save and load, and writes no preference
// under its text form. A lookup by a None key gives 0 instead of failing.
TEST_F(InfoGamestatTest, ANoneKeyIsIgnoredByResetSaveAndLoad) {
    LoadToEnd();
    InfoGamestat none;
    none.SetValueCurrent(3);
    none.Reset();
    EXPECT_EQ(none.ValueCurrent(), 3.0f);
    none.SaveToLocalSaveAndReset();
    EXPECT_FALSE(prefs.HasKey("iGamestat_[TypeOfGamestat] IsNone_ValueMax"));
    none.LoadFromSerializedData();
    EXPECT_EQ(none.ValueCurrent(), 3.0f);
    EXPECT_EQ(InfoGamestat::GetValueCurrent(TypeOfGamestat()), 0.0f);
}

TEST_F(InfoGamestatTest, ShortcutsByKindReachTheRegistryRecords) {
    LoadToEnd();
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 4);
    EXPECT_EQ(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Score), 4.0f);
    EXPECT_EQ(InfoGamestat::GetValueCurrent(TypeOfGamestat(EnumGamestatTypeStd::Score)), 4.0f);
    // Setting the persistent value by kind leaves the current value and the maximum at 4.
    InfoGamestat::SetNewValuePersistent(EnumGamestatTypeStd::Score, 20);
    EXPECT_EQ(InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::Score), 20.0f);
    EXPECT_EQ(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Score), 4.0f);
    EXPECT_EQ(InfoGamestat::GetValueMax(EnumGamestatTypeStd::Score), 4.0f);
    // The framework records, then the game's (its None entry included).
    const std::vector<InfoGamestat*> all = InfoGamestat::GetAllGamestats();
    ASSERT_EQ(all.size(), 14u);
    // Compared by address: the list points at the registry's own records, not at copies.
    EXPECT_EQ(all[5], &Stat(EnumGamestatTypeStd::Level));
    EXPECT_TRUE(all[13]->Type.IsNone());
}

// The comparer gives the second priority minus the first, 5 - 3 = 2, so a sort on it puts higher
// priorities first. Each showing takes one off the show priority, 3 to 2, and that deduction stays
// after a record: 3 * 2 + 20 - 1 = 25.
TEST_F(InfoGamestatTest, ShowPriorityAndComparers) {
    InfoGamestat a = Fresh(EnumGamestatTypeStd::Score, 0);
    InfoGamestat b = Fresh(EnumGamestatTypeStd::Death, 0);
    a.Priority = 3;
    b.Priority = 5;
    EXPECT_EQ(InfoGamestat::Comparer_Priority(a, b), 2);
    a.OnUIShown();
    EXPECT_EQ(a.PriorityShowStat(), 2);
    a.SetValueCurrent(1);  // a new record doubles the priority and adds 20
    EXPECT_EQ(a.PriorityShowStat(), 3 * 2 + 20 - 1);
}

// Persistent stays 0 because SetValueCurrent, unlike AddToValueCurrent, does not move it.
// Cumulated reads 7 as it includes the current value. A duration of 75.4 seconds is shown as
// minutes and seconds without the fraction.
TEST_F(InfoGamestatTest, TextForm) {
    InfoGamestat s = Fresh(EnumGamestatTypeStd::Score, 0);
    s.Priority = 2;
    s.SetValueCurrent(7);
    EXPECT_EQ(s.ToString(), "[iGameStat] [Gamestat-Std] Score (2) Current: 7 Max: 7 MaxSinceReset: 7 Cumulated: 7 Persistent: 0");
    s.FormatValue = EnumFloatFormat::DurationSecs;
    EXPECT_EQ(s.FormatMyValue(75.4f), "01:15");
}

// A callback added during a notification waits for the next one. The first change runs only the
// outer callback; the second runs it again plus the one inner callback added before, so the
// counter is 1 although two have been added by then.
TEST_F(InfoGamestatTest, ACallbackMayChangeTheListForTheNextNotification) {
    int second = 0;
    stat.OnValueCurrentChanged.Add([&](float, float) { stat.OnValueCurrentChanged.Add([&](float, float) { ++second; }); });
    stat.SetValueCurrent(1);
    EXPECT_EQ(second, 0);
    stat.SetValueCurrent(2);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace Core::Testing
