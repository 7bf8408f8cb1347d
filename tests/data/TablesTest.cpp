// The authored tables of assets/ and the loaders' errors.
#include <gtest/gtest.h>

#include <fstream>

#include "data/GamestatTable.h"
#include "data/TextTable.h"
#include "frame/support/LogLines.h"
#include "platform/log/Log.h"
#include "presentation/PresentationTables.h"
#include "support/TempFolder.h"
#include "utils/AssetsDirectory.h"

namespace Core {
namespace {

using Platform::LogSeverity;
using Platform::SystemLanguage;

// Gives each test its own log capture and its own folder, so the errors it counts come from its
// own loads and the files it writes don't meet those of another test.
class TablesTest : public ::testing::Test {
protected:
    Platform::ScopedLogCapture log;
    Platform::Testing::TempFolder dir;
    std::filesystem::path Write(const char* name, const std::string& text) {
        const auto file = dir / name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a loader opens it.
        std::ofstream(file) << text;
        return file;
    }
    // The helper takes the log itself, so the pointer behind the capture is fetched and
    // dereferenced. Lines are looked up with Error severity.
    bool Has(const std::string& line) const { return Testing::HasLine(*log.operator->(), line, LogSeverity::Error); }
};

TEST_F(TablesTest, TheAuthoredGamestatTableIsCompleteWithLevelStartingAtOne) {
    const std::vector<InfoGamestat> table = GamestatTable::Load(AssetsDirectory::File("tables/gamestats.json"));
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    // The size is asserted, not just expected, because the lines below index into the table and
    // would read past the end of a short one.
    ASSERT_EQ(table.size(), 13u);
    // The position of an entry equals the number of its type. The lookups below rely on this when
    // they cast a type to an index.
    for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(static_cast<size_t>(table[i].Type.valStandard), i);
    EXPECT_EQ(table[static_cast<int>(EnumGamestatTypeStd::Level)].ValueDefault, 1.0f);
    EXPECT_EQ(table[static_cast<int>(EnumGamestatTypeStd::NbGames)].ValueDefault, 0.0f);
    EXPECT_EQ(table[static_cast<int>(EnumGamestatTypeStd::TimePlayedSecs)].FormatValue, EnumFloatFormat::DurationSecs);
    // Runtime values start at 0, so the reset after loading adds nothing to the totals.
    EXPECT_EQ(table[static_cast<int>(EnumGamestatTypeStd::Score)].ValueCurrent(), 0.0f);
}

TEST_F(TablesTest, EveryAuthoredGamestatListedInTheStatsMenuHasADisplayName) {
    const std::vector<InfoGamestat> table = GamestatTable::Load(AssetsDirectory::File("tables/gamestats.json"));
    int listed = 0;
    for (const InfoGamestat& stat : table) {
        // The None entry and the stats shown in neither section of the menu need no name.
        if (stat.Type.IsNone() || !(stat.isShowStatMenu_BestSection || stat.isShowStatMenu_TotalSection)) continue;
        ++listed;
        EXPECT_FALSE(stat.text.IsNone()) << stat.Type.ToString() << " would be a line without a name";
    }
    // Keeps the loop from passing by checking nothing, as it would if no entry were marked for the
    // menu.
    EXPECT_GT(listed, 0);
}

TEST_F(TablesTest, TheAuthoredTextsAreInPlaceInEnglishAndFrench) {
    const std::vector<InfoText> table = TextTable::Load(AssetsDirectory::File("tables/texts.json"));
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    ASSERT_EQ(table.size(), 29u);
    // Starts at 1, so entry 0 isn't required to have texts.
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(table[i].TypeText.valStandard), i);
        bool english = false, french = false;
        for (const TextByLang& t : table[i].allTextLocalised) {
            // One filled text per language is enough, in whatever order the languages come. A
            // language that is present with an empty text doesn't count.
            english |= t.Language == SystemLanguage::English && !t.textLocalised.empty();
            french |= t.Language == SystemLanguage::French && !t.textLocalised.empty();
        }
        EXPECT_TRUE(english && french) << table[i].TypeText.ToString();
    }
}

TEST_F(TablesTest, TheAuthoredSoundAndEffectTablesHoldEveryKindInPlace) {
    const auto sounds = PresentationTables::LoadSounds(AssetsDirectory::File("tables/sounds.json"));
    const auto effects = PresentationTables::LoadEffects(AssetsDirectory::File("tables/effects.json"));
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    ASSERT_EQ(sounds.size(), 22u);
    ASSERT_EQ(effects.size(), 14u);
    // Spot checks deep in each table: a row added or removed before position 16 here, or before 10
    // in the effects, would shift these kinds and fail.
    EXPECT_EQ(sounds[16].TypeSound.valStandard, SoundRef::Core_Sell);
    EXPECT_EQ(effects[10].TypeVFX.valStandard, EffectType::GetCoin);
}

TEST_F(TablesTest, GamestatErrorsNameTheFileTheEntryAndTheProblem) {
    // Four entries where thirteen are needed, with faults in the last three: a text as a number, a
    // misspelled field, a type in the wrong place and an unknown format name. All are reported
    // from one load, so the loader goes on after an error.
    const auto file = Write("gamestats.json", R"([
        {"Type": "None"},
        {"Type": "Score", "Priority": "high"},
        {"Type": "Death", "ValueDefualt": 3},
        {"Type": "Distance", "FormatValue": "Hours"}
    ])");
    const std::vector<InfoGamestat> table = GamestatTable::Load(file);
    ASSERT_EQ(table.size(), 13u);  // always complete
    EXPECT_TRUE(Has("[AllData] gamestats.json: holds 4 entries, one per standard gamestat (13) is needed"));
    EXPECT_TRUE(Has("[AllData] gamestats.json: [1].Priority: must be a whole number"));
    EXPECT_TRUE(Has("[AllData] gamestats.json: [2].ValueDefualt: unknown field"));
    // Entry 2 is reported twice, for its unknown field and for its place. Position 2 belongs to
    // TimePlayedSecs, so Death can't take it.
    EXPECT_TRUE(
        Has("[AllData] gamestats.json: [2]: is \"[Gamestat-Std] Death\" but this place is for \"TimePlayedSecs\"; "
            "the entry is ignored"));
    EXPECT_TRUE(Has("[AllData] gamestats.json: [3].FormatValue: names no known member: \"Hours\""));
    // The ignored entry leaves its place with the right type, and position 12, far beyond the four
    // entries of the file, is filled as well. Lookups by type number therefore keep working after
    // a bad load.
    EXPECT_EQ(table[2].Type.valStandard, EnumGamestatTypeStd::TimePlayedSecs);
    EXPECT_EQ(table[12].Type.valStandard, EnumGamestatTypeStd::HardCurrency);
}

TEST_F(TablesTest, AMissingOrMalformedFileStillGivesATableOfKeys) {
    // No file was written to the folder yet, so this is the missing case. The text table below
    // gets a file that breaks off after two characters.
    const std::vector<InfoGamestat> none = GamestatTable::Load(dir / "gamestats.json");
    EXPECT_EQ(none.size(), 13u);
    EXPECT_TRUE(log->Contains("[AllData] gamestats.json: cannot read", LogSeverity::Error));
    const std::vector<InfoText> texts = TextTable::Load(Write("texts.json", "[{"));
    EXPECT_EQ(texts.size(), 29u);
    // The table made without the file still has its kinds in order, so position 4 holds the fourth
    // kind after None.
    EXPECT_EQ(texts[4].TypeText.valStandard, EnumTextType::MenuSettings_Volume);
    EXPECT_TRUE(log->Contains("[AllData] texts.json: not valid JSON", LogSeverity::Error));
}

TEST_F(TablesTest, TextErrorsNameTheEntry) {
    const auto file = Write("texts.json", R"([
        {"TypeText": "None"},
        {"TypeText": "Nope"},
        {"TypeText": "RateUs_Rate", "allTextLocalised": {"Elvish": "x", "French": 3, "English": "Rate"}}
    ])");
    const std::vector<InfoText> table = TextTable::Load(file);
    // A readable text file gives one row per entry, even for the one with an unknown name. It
    // isn't filled up to 29 rows as the unreadable file is.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_TRUE(
        Has("[AllData] texts.json: [1].TypeText: must name a kind: \"Name\", {\"standard\": \"Name\"} or "
            "{\"custom\": \"Name\"}, with a known name"));
    EXPECT_TRUE(Has("[AllData] texts.json: [2].allTextLocalised.Elvish: names no known language"));
    EXPECT_TRUE(Has("[AllData] texts.json: [2].allTextLocalised.French: must be a text"));
    // The unknown language and the French number are both dropped, and the valid English text of
    // the same entry is kept.
    ASSERT_EQ(table[2].allTextLocalised.size(), 1u);
    EXPECT_EQ(table[2].allTextLocalised[0].textLocalised, "Rate");
}

TEST_F(TablesTest, KeysMayNameACustomKind) {
    // A kind may be an object that says which list its name is from. Here None is given as a
    // custom name and RateUs_Rate as a standard one.
    const auto file = Write("texts.json", R"([{"TypeText": {"custom": "None"}}, {"TypeText": {"standard": "RateUs_Rate"}}])");
    const std::vector<InfoText> table = TextTable::Load(file);
    EXPECT_EQ(log->Count(LogSeverity::Error), 0);
    ASSERT_EQ(table.size(), 2u);
    // None from the custom list counts as no kind, just as the standard None does.
    EXPECT_TRUE(table[0].TypeText.IsNone());
    EXPECT_EQ(table[1].TypeText.valStandard, EnumTextType::RateUs_Rate);
}

}  // namespace
}  // namespace Core
