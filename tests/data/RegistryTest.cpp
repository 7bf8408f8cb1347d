// The data registries: integrity messages, pools, the gamestat life cycle.
#include <gtest/gtest.h>

#include "data/IPool.h"
#include "data/SaveManager.h"
#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "progression/QuestManager.h"
#include "support/TempFolder.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// Covers the registries from start-up to save: integrity messages for damaged tables, the order in
// which pools are driven, and gamestats loaded from and written to preferences. Tests damage or
// extend the data in the callback given to Build, then call LoadToEnd, which runs the start-up
// that checks and loads it. The fake pools below write each call to a shared journal so that order
// across pools can be compared.
class FakePool : public IPool {
public:
    FakePool(std::string name, int size, bool autoReset, std::vector<std::string>& journal)
        : _name(std::move(name)), _size(size), _autoReset(autoReset), _journal(journal) {}
    int NbElementsMax() const override { return _size; }
    bool isAutoResetAll() const override { return _autoReset; }
    void Init() override { _journal.push_back("init " + _name); }
    void DoUpdate() override { _journal.push_back("update " + _name); }
    void ResetAllToInactive() override { _journal.push_back("reset " + _name); }
    std::string ToString() const override { return "[Pool] " + _name; }

private:
    std::string _name;
    int _size;
    bool _autoReset;
    // Held by reference so that several pools write into one sequence; the vector must outlive
    // them.
    std::vector<std::string>& _journal;
};

class RegistryTest : public CoreSceneFixture {
protected:
    const Platform::CaptureLogSink& Lines() const { return *log.operator->(); }
    // Counts captured lines of whatever severity that mention CheckIntegrity, so a zero means that
    // no check reported anything.
    int Integrity() const {
        return static_cast<int>(std::count_if(log->entries.begin(), log->entries.end(), [](const Platform::LogEntry& e) {
            return e.line.find("CheckIntegrity") != std::string::npos;
        }));
    }
};

// The baseline for the tests below: the undamaged scene is silent, so messages they find come from
// their own change.
TEST_F(RegistryTest, ACompleteSceneHasNoIntegrityMessage) {
    Build();
    LoadToEnd();
    EXPECT_EQ(Integrity(), 0);
}

// Index 3 belongs to RateUs_Rate. The message names the index, the expected kind and the one
// found, and the misplaced kind causes no second message.
TEST_F(RegistryTest, AMisplacedTextIsNamedWithItsPlaceAndBothKinds) {
    Build([](RecordingGameManager&, CoreData& d) { d.allInfosText[3].TypeText = TypeOfText(EnumTextType::MenuSettings_Volume); });
    LoadToEnd();
    EXPECT_TRUE(HasLine(Lines(),
                        "[AllData] CheckIntegrity Text i: 3 Type must be: RateUs_Rate but it is: "
                        "[TypeOfText-Standard] MenuSettings_Volume",
                        LogSeverity::Error));
    EXPECT_EQ(Integrity(), 1);
}

// Several faults at once must each be reported, so one failed check does not stop the rest.
// Removing the last sound breaks the length but leaves index 2 in place for the double key. The
// added effect lands at index 14, giving both a length message and a kind message.
TEST_F(RegistryTest, LengthsConfigurationAndSoundKeysAreChecked) {
    Build([](RecordingGameManager&, CoreData& d) {
        d.publishingConfig.Reset();
        d.allSoundInfos.pop_back();
        d.allSoundInfos[2].TypeSound.valCustom = static_cast<EnumSoundCustom>(1);
        d.allSFXInfos.push_back({});
    });
    LoadToEnd();
    for (const char* line :
         {"[AllData] CheckIntegrity Config File is not present", "[AllData] CheckIntegrity Length allSoundInfos FAILED",
          "[iSound] CheckIntegrity Type/TypeCustom both are set! TypeSound: [TypeOfSound-Standard] Core_BigSuccess",
          "[AllData] CheckIntegrity Length allSFXInfos FAILED",
          "[AllData] CheckIntegrity VFX i: 14 Type must be: 14 but it is: [TypeOfVFX] IsNone"})
        EXPECT_TRUE(HasLine(Lines(), line, LogSeverity::Error)) << line;
}

// In a release build even an absent configuration and emptied tables log no integrity message, and
// loading still runs to its end.
TEST_F(RegistryTest, AReleaseBuildLogsNoIntegrityMessageEvenWithoutConfiguration) {
    options.isRelease = true;
    Build([](RecordingGameManager& g, CoreData& d) {
        d.publishingConfig.Reset();
        d.allInfosText.clear();
        g.data->allTutorialPopups.clear();
    });
    LoadToEnd();
    EXPECT_EQ(Integrity(), 0);
}

// The game's own tables are checked like the framework's, by custom kind. The extra popup sits at
// index 1 with kind None, so it gives a length message and a kind message, while the emptied stats
// table is reported by its length.
TEST_F(RegistryTest, TheGameRegistryChecksItsTablesByCustomKind) {
    Build([](RecordingGameManager& g, CoreData&) {
        BaseData& d = *g.data;
        d.allTutorialPopups.push_back({});
        d.allGameStats.clear();
        d.allInfosText[0].TypeText.valCustom = static_cast<EnumTextCustom>(2);
    });
    LoadToEnd();
    for (const char* line : {"[BaseData(Specific)] CheckIntegrity Length allTutorialPopups FAILED",
                             "[BaseData(Specific)] CheckIntegrity Tutorial i: 1 Type must be: 1 but it is: None",
                             "[BaseData(Specific)] CheckIntegrity Length allGameStats FAILED",
                             "[BaseData(Specific)] CheckIntegrity Text i: 0 Type must be: None but it is: [TypeOfText-Custom] 2"})
        EXPECT_TRUE(HasLine(Lines(), line, LogSeverity::Error)) << line;
}

// Registered as 10, 50, 20 but driven as 50, 20, 10, for both initialization and updates. At a new
// game the large pool is left out because its auto-reset flag is false.
TEST_F(RegistryTest, PoolsStartLargestFirstAndOnlyFlaggedOnesResetAtANewGame) {
    std::vector<std::string> journal;
    FakePool small("small", 10, true, journal), large("large", 50, false, journal), middle("middle", 20, true, journal);
    Build([&](RecordingGameManager&, CoreData& d) {
        d.RegisterPool(small);
        d.RegisterPool(large);
        d.RegisterPool(middle);
    });
    LoadToEnd();
    ASSERT_GE(journal.size(), 3u);
    // Only the first three entries are compared, as start-up may go on to log further calls.
    EXPECT_EQ(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              (std::vector<std::string>{"init large", "init middle", "init small"}));
    EXPECT_TRUE(CoreData::IsPoolsInit());

    journal.clear();
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"update large", "update middle", "update small"}));
    journal.clear();
    core->OnNewGame();
    EXPECT_EQ(journal, (std::vector<std::string>{"reset middle", "reset small"}));
}

// The listing is a single log entry holding the pool count and then one line for each pool.
TEST_F(RegistryTest, PoolsAreListedWhenAskedFor) {
    options.isShowPoolsDebug = true;
    std::vector<std::string> journal;
    FakePool a("a", 2, true, journal);
    Build([&](RecordingGameManager&, CoreData& d) { d.RegisterPool(a); });
    LoadToEnd();
    EXPECT_TRUE(HasLine(Lines(), "[CoreData] InitAllPools allPools: #1\n[Pool] a\n", LogSeverity::Info));
}

TEST_F(RegistryTest, StartUpLoadsSavedValuesThenResetsForAFreshGame) {
    // Written before Build so that start-up finds them as a previous session's save.
    prefs.SetFloat("iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent", 4);
    prefs.SetFloat("iGamestat_[Gamestat-Std] NbGames_ValueCurrentPersistent", 6);
    prefs.SetFloat("iGamestat_[Gamestat-Std] Score_ValueMax", 900);
    prefs.SetInt("Quest_0_SaveXCurrent", 4);
    Build([this](RecordingGameManager&, CoreData&) {
        Quest quest;
        quest.xObjective = 10;
        core->QuestManager->SetQuests({quest});
    });
    LoadToEnd();
    // The saved 4 survives as the real level, while the stat's current value is reset to its
    // default of 1 for the new game. The game counter goes from 6 to 7, and the best score of 900
    // is untouched.
    EXPECT_EQ(core->RealLevel(), 4);
    EXPECT_EQ(Stat(EnumGamestatTypeStd::Level).ValueCurrent(), 1.0f);
    EXPECT_EQ(Stat(EnumGamestatTypeStd::NbGames).ValueCurrentPersistent(), 7.0f);  // one more game started
    EXPECT_EQ(Stat(EnumGamestatTypeStd::Score).ValueMax(), 900.0f);
    // The quests read their progress back after the gamestats.
    EXPECT_EQ(core->QuestManager->AllQuests().at(0).xCurrent, 4);
}

TEST_F(RegistryTest, SavingAfterALevelResetsEveryStatWritesItAndFlushes) {
    Platform::Testing::TempFolder dir;
    Platform::Preferences onDisk(dir / "prefs.json");
    // Installed before Build so that loading and saving both go through the file rather than the
    // fixture's preferences.
    Platform::Preferences::SetCurrent(&onDisk);
    Build();
    LoadToEnd();
    InfoGamestat::AddToValueCurrent(EnumGamestatTypeStd::Score, 30);
    core->CompletedLevel(0);
    Data().SaveAllToLocalSave();
    EXPECT_EQ(Stat(EnumGamestatTypeStd::Score).ValueCurrent(), 0.0f);
    // A second object reads the file afresh, so these values prove that the save reached the disk.
    // The 30 points became both the maximum and the total before the reset to 0, and completing
    // the level moved its persistent value to 2.
    Platform::Preferences reread(dir / "prefs.json");
    EXPECT_EQ(reread.GetFloat("iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent"), 2.0f);
    EXPECT_EQ(reread.GetFloat("iGamestat_[Gamestat-Std] Score_ValueMax"), 30.0f);
    EXPECT_EQ(reread.GetFloat("iGamestat_[Gamestat-Std] Score_ValueCumulated"), 30.0f);
    EXPECT_EQ(reread.GetFloat("iGamestat_[Gamestat-Std] NbGames_ValueCurrentPersistent"), 1.0f);
    // The current preferences are held by pointer, so the fixture's own must be put back before
    // the local object is destroyed.
    Platform::Preferences::SetCurrent(&prefs);
}

}  // namespace
}  // namespace Core::Testing
