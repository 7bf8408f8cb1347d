// The save store: keys byte for byte, the switch, cached values, blocked writes, the save version.
#include <gtest/gtest.h>

#include "data/InfoTutorial.h"
#include "data/ProgressSimulator.h"
#include "data/QuestProgress.h"
#include "data/SaveManager.h"
#include "frame/support/CoreSceneFixture.h"

namespace Core::Testing {
namespace {

// Fixture for the store tests. Each test gets a newly built scene, and save points at the manager
// held by core, so the fixture doesn't own it. The prefs and options used below come from the base
// fixture: prefs shows what was really stored, options holds the switch and the version.
class SaveStoreTest : public CoreSceneFixture {
protected:
    void SetUp() override {
        // Build comes first because the next lines go through core. Init then hands core to the
        // manager before any test reads or writes a value.
        Build();
        save = core->SaveManager.Get();
        save->Init(*core);
    }
    SaveManager* save = nullptr;
};

TEST_F(SaveStoreTest, GamestatKeysAreExactlyTheStoredFormat) {
    struct Case {
        EnumGamestatTypeStd type;
        // A pointer to a const method, so that one table can cover the different key builders.
        std::string (InfoGamestat::*key)() const;
        const char* expected;
    };
    const Case cases[] = {
        {EnumGamestatTypeStd::Level, &InfoGamestat::KeySaveValueMax, "iGamestat_[Gamestat-Std] Level_ValueMax"},
        {EnumGamestatTypeStd::Level, &InfoGamestat::KeySaveValueMin, "iGamestat_[Gamestat-Std] Level_ValueMin"},
        {EnumGamestatTypeStd::NbGames, &InfoGamestat::KeySaveValueCumulated, "iGamestat_[Gamestat-Std] NbGames_ValueCumulated"},
        {EnumGamestatTypeStd::Score, &InfoGamestat::KeySaveValueCurrentPersistent,
         "iGamestat_[Gamestat-Std] Score_ValueCurrentPersistent"},
        {EnumGamestatTypeStd::TimeSinceAppLaunchSecs, &InfoGamestat::KeySaveValueMax,
         "iGamestat_[Gamestat-Std] TimeSinceAppLaunchSecs_ValueMax"},
    };
    // The parentheses around the member access are required: a call binds tighter than .* does.
    // The temporary gamestat lives until the end of the full expression, long enough for its key
    // to be built.
    for (const Case& c : cases) EXPECT_EQ((InfoGamestat(TypeOfGamestat(c.type)).*c.key)(), c.expected);
    InfoTutorial tuto;
    EXPECT_EQ(tuto.KeySaveIsDone(), "iTutoPopup_IsDone_None");
    QuestProgress quest;
    // The index becomes part of the key, so 12 gives Quest_12_SaveXCurrent. Changing the index of
    // a quest would make it read another entry.
    quest._idx = 12;
    EXPECT_EQ(quest.KeySaveXCurrent(), "Quest_12_SaveXCurrent");
}

TEST_F(SaveStoreTest, AGamestatSavesItsFourValuesAndLoadsThemBack) {
    InfoGamestat s{TypeOfGamestat(EnumGamestatTypeStd::Level)};
    s.ValueDefault = 1;
    s.SetValueCurrentForced(0);
    // The four saved values all differ (6, 5, 1 and 20), so a value written under a neighbour's
    // key fails the checks below.
    s.SetValueCurrentPersistent(6);
    s.SetValueMax(5);
    s.SetValueMin(1);
    s.SetValueCumulated(20);
    save->SaveInfoGamestat(s);
    EXPECT_EQ(prefs.GetFloat("iGamestat_[Gamestat-Std] Level_ValueMax"), 5.0f);
    EXPECT_EQ(prefs.GetFloat("iGamestat_[Gamestat-Std] Level_ValueMin"), 1.0f);
    EXPECT_EQ(prefs.GetFloat("iGamestat_[Gamestat-Std] Level_ValueCumulated"), 20.0f);
    EXPECT_EQ(prefs.GetFloat("iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent"), 6.0f);

    // A second object of the same type builds the same keys, so what it holds after the load came
    // from the store and not from s.
    InfoGamestat back{TypeOfGamestat(EnumGamestatTypeStd::Level)};
    save->LoadInfoGamestat(back);
    EXPECT_EQ(back.ValueMax(), 5.0f);
    EXPECT_EQ(back.ValueMin(), 1.0f);
    EXPECT_EQ(back.ValueCurrentPersistent(), 6.0f);

    // Nothing was stored for Bonus, so its maximum and its persistent value both fall back to
    // ValueDefault, here 2.
    InfoGamestat missing{TypeOfGamestat(EnumGamestatTypeStd::Bonus)};
    missing.ValueDefault = 2;
    save->LoadInfoGamestat(missing);
    EXPECT_EQ(missing.ValueMax(), 2.0f);
    EXPECT_EQ(missing.ValueCurrentPersistent(), 2.0f);
}

TEST_F(SaveStoreTest, WithTheSwitchOffValuesLiveInMemoryOnly) {
    options.isUseSaveManager = false;
    // The setter still updates the value kept in memory: the getter returns 0.2 although no key
    // was written.
    save->SetVolumeSFX(0.2f);
    EXPECT_EQ(save->VolumeSFX(), 0.2f);
    EXPECT_FALSE(prefs.HasKey("Volume_SFX"));
    save->Save("CoinLevel", 3);
    EXPECT_FALSE(prefs.HasKey("CoinLevel"));
    // A plain Save keeps no copy in memory. The 3 was dropped, so Load returns the fallback passed
    // by the caller, 7.
    EXPECT_EQ(save->Load("CoinLevel", 7), 7);
}

TEST_F(SaveStoreTest, GeneralValuesHaveTheirDefaultsAndAreCached) {
    // This first read finds no key and gives the default. The default is cached too, which is why
    // the 0.9 written to prefs below isn't seen.
    EXPECT_EQ(save->VolumeSFX(), 0.5f);
    EXPECT_FALSE(save->FinishedGame());
    EXPECT_EQ(save->NbGames(), 0);
    prefs.SetFloat("Volume_SFX", 0.9f);  // read once, then served from the cache
    EXPECT_EQ(save->VolumeSFX(), 0.5f);
    save->SetFinishedGame(true);
    EXPECT_EQ(prefs.GetInt("General_HasFinishedTheGame"), 1);
    EXPECT_TRUE(save->FinishedGame());
}

TEST_F(SaveStoreTest, ABoolReadsTrueOnlyFromOne) {
    prefs.SetInt("General_HasRatedApp", 2);
    EXPECT_FALSE(save->HasRatedApp());
    // The fallback is the opposite of the expected answer in both calls: true can only come from
    // the stored 1, and in the next pair false can only come from the stored 2.
    prefs.SetInt("flag", 1);
    EXPECT_TRUE(save->Load("flag", false));
    prefs.SetInt("flag2", 2);
    EXPECT_FALSE(save->Load("flag2", true));
}

TEST_F(SaveStoreTest, WritesMadeWhileAGamestatLoadsAreDropped) {
    // The stored 9 makes the load change the persistent value, which raises the event that the
    // listener below waits for.
    prefs.SetFloat("iGamestat_[Gamestat-Std] Score_ValueCurrentPersistent", 9);
    InfoGamestat s{TypeOfGamestat(EnumGamestatTypeStd::Score)};
    // Starts as true so that the later check for false also proves that the listener ran.
    bool allowedDuringLoad = true;
    // The listener runs in the middle of LoadInfoGamestat. It captures by reference, so s must not
    // raise the event once these locals are gone.
    s.OnValueCurrentPersistentChanged.Add([&](float, float) {
        allowedDuringLoad = save->IsSaveAllowed;
        save->Save("written", 5);
    });
    save->LoadInfoGamestat(s);
    EXPECT_FALSE(allowedDuringLoad);
    EXPECT_FALSE(prefs.HasKey("written"));
    // The load lifts its block when it ends. The same write that was dropped a moment ago now
    // reaches prefs.
    EXPECT_TRUE(save->IsSaveAllowed);
    save->Save("written", 5);
    EXPECT_EQ(prefs.GetInt("written"), 5);
}

TEST_F(SaveStoreTest, TheSaveVersionIsOverwrittenAndNothingElseTouched) {
    prefs.SetInt("General_SaveVersion", 3);
    // A saved value from before the version change. It must still be 8 after the check, since a
    // new version number doesn't clear the progress.
    prefs.SetFloat("iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent", 8);
    options.SaveVersion = 4;
    save->CheckSaveVersion();
    EXPECT_EQ(prefs.GetInt("General_SaveVersion"), 4);
    EXPECT_EQ(prefs.GetFloat("iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent"), 8.0f);
    save->IsSaveAllowed = false;  // a general write ignores the block
    options.SaveVersion = 5;
    save->CheckSaveVersion();
    EXPECT_EQ(prefs.GetInt("General_SaveVersion"), 5);
}

TEST_F(SaveStoreTest, FirstLoadingIsAlwaysStoredWhateverTheSwitch) {
    options.isUseSaveManager = false;
    EXPECT_FALSE(SaveManager::HasDoneFirstLoading());
    // Both calls are static and need no manager instance. With the switch off, a plain Save would
    // have left no key, but this one writes 1.
    SaveManager::SetHasDoneFirstLoading(true);
    EXPECT_EQ(prefs.GetInt("General_HasDoneFirstLoading"), 1);
    EXPECT_TRUE(SaveManager::HasDoneFirstLoading());
}

TEST_F(SaveStoreTest, TutorialFlagsAndQuestsGoThroughTheStore) {
    InfoTutorial tuto;
    tuto.isDone = true;
    save->SaveInfoTutorialRuntime(tuto);
    EXPECT_EQ(prefs.GetInt("iTutoPopup_IsDone_None"), 1);
    // Both tutorials have the same default type, so they share one key and the flag travels
    // through prefs.
    InfoTutorial loaded;
    save->LoadInfoTutorialOnce(loaded);
    EXPECT_TRUE(loaded.isDone);
    QuestProgress quest;
    quest._idx = 2;
    quest.xCurrent = 7;
    save->SaveQuest(quest, false);
    EXPECT_EQ(prefs.GetInt("Quest_2_SaveXCurrent"), 7);
}

// Adds a progress simulator to the store fixture. It inherits SetUp, and the tests of the base
// fixture aren't run again for it.
class ProgressSimulatorTest : public SaveStoreTest {
protected:
    // Created while the fixture is constructed, so before SetUp builds the scene. The scene object
    // owns the component and the fixture keeps a reference.
    ProgressSimulator& simulator = Platform::SceneObject::Create("Simulator").AddComponent<ProgressSimulator>();
    InfoGamestat level{TypeOfGamestat(EnumGamestatTypeStd::Level)};
    // Gives Level two competing values, 12 from the override and 3 from the store, so the result
    // of a load tells which one won. It needs core, so call it after SetUp.
    void Override(bool enabled) {
        simulator.allGamestatOverride = {{TypeOfGamestat(EnumGamestatTypeStd::Level), 12, enabled}};
        core->ProgressSimulator = &simulator;
        prefs.SetFloat(level.KeySaveValueCurrentPersistent(), 3);
    }
};

TEST_F(ProgressSimulatorTest, AnEnabledOverrideReplacesTheLoadedValues) {
    Override(true);
    save->LoadInfoGamestat(level);
    EXPECT_EQ(level.ValueCurrentPersistent(), 12.0f);
    EXPECT_EQ(level.ValueCurrent(), 12.0f);
    EXPECT_EQ(level.ValueCumulated(), 24.0f);  // cumulated 12 plus the current 12
}

TEST_F(ProgressSimulatorTest, ADisabledOverrideOrAReleaseBuildChangesNothing) {
    Override(false);
    save->LoadInfoGamestat(level);
    EXPECT_EQ(level.ValueCurrentPersistent(), 3.0f);
    // The override is enabled again here, so the release option is the one reason left for the
    // stored 3 to win.
    Override(true);
    options.isRelease = true;
    InfoGamestat again{TypeOfGamestat(EnumGamestatTypeStd::Level)};
    save->LoadInfoGamestat(again);
    EXPECT_EQ(again.ValueCurrentPersistent(), 3.0f);
}

}  // namespace
}  // namespace Core::Testing
