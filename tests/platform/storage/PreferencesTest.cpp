/*
 * Exercises the key-value store from setter to disk and back: values live in memory until Save
 * writes them, by way of a temporary file, to a JSON store, and a second Preferences on the same
 * path reads them again. Other tests damage or remove files to check recovery, in which a bad
 * store is moved aside, the previous generation is tried next and an empty store is the last
 * resort. Log captures tell the quiet outcomes from the reported ones.
 */
#include "platform/storage/Preferences.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

using Testing::TempFolder;

class PreferencesTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Initialised from dir, so it has to be declared after it.
    std::filesystem::path file = dir / "prefs.json";
};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    // Non-ASCII text, quotes and a newline in a key must all survive the trip through JSON.
    const std::string key = "Größe 🌱 \"quoted\"\n";
    {
        Preferences prefs(file);
        prefs.SetInt("Level", -7);
        prefs.SetFloat("Volume", 0.3f);
        prefs.SetString("Name", "Zoë");
        prefs.SetString(key, "");
        ASSERT_TRUE(prefs.Save());
    }
    Preferences again(file);
    EXPECT_EQ(again.GetInt("Level"), -7);
    // Exact equality is meant: saving must not round the float, although 0.3 has no exact binary
    // form.
    EXPECT_EQ(again.GetFloat("Volume"), 0.3f);
    EXPECT_EQ(again.GetString("Name"), "Zoë");
    // The value under this key is an empty string, which still counts as stored.
    EXPECT_TRUE(again.HasKey(key));
    EXPECT_FALSE(Files::Exists(Files::TemporaryFor(file)));
}

TEST_F(PreferencesTest, EachKeyHasOneTypeAndOtherTypesReadAsDefault) {
    Preferences prefs;
    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetInt("k", 9), 3);
    // The int 3 is not converted to 3.0: asking for the wrong type acts as if the key were absent
    // and gives the caller's default.
    EXPECT_EQ(prefs.GetFloat("k", 7.5f), 7.5f);
    EXPECT_EQ(prefs.GetString("k", "d"), "d");

    prefs.SetString("k", "x");  // replaces value and type
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "x");
    EXPECT_EQ(prefs.GetInt("absent", 4), 4);
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
    {
        Preferences prefs(file);
        prefs.SetInt("a", 1);
        prefs.SetInt("b", 2);
        prefs.DeleteKey("a");
        prefs.DeleteKey("never-there");
        EXPECT_FALSE(prefs.HasKey("a"));
        ASSERT_TRUE(prefs.Save());
    }
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Save());
    // Loads the store afresh, so this checks the disk and not what prefs holds in memory.
    EXPECT_FALSE(Preferences(file).HasKey("b"));
}

TEST_F(PreferencesTest, OnlySaveTouchesTheDisk) {
    Preferences prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetString("b", "x");
    EXPECT_FALSE(Files::Exists(file));
    // The empty prefix matches every name, so no temporary may be lying around either.
    EXPECT_TRUE(dir.NamesStartingWith("").empty());
}

TEST_F(PreferencesTest, CrashBeforeTheRenameKeepsTheOldStore) {
    {
        Preferences prefs(file);
        prefs.SetInt("Level", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("Level", 2);
        // Runs only the first part of a save: Level 2 is in the temporary while the store still
        // says 1.
        ASSERT_TRUE(prefs.WriteTemporary());
        ASSERT_TRUE(Files::Exists(Files::TemporaryFor(file)));
    }  // dies here without committing

    ScopedLogCapture cap;
    Preferences reloaded(file);
    EXPECT_EQ(reloaded.GetInt("Level"), 1);
    EXPECT_EQ(cap->Count(LogSeverity::Error), 0);
    // The load has removed the leftover temporary. There is no previous generation either, because
    // the one completed save had no older store to keep.
    EXPECT_EQ(dir.NamesStartingWith(""), std::vector<std::string>{"prefs.json"});
}

TEST_F(PreferencesTest, MissingStoreIsEmptyWithoutComplaint) {
    ScopedLogCapture cap;
    // Neither the file nor its folder exists, and that must not be logged.
    Preferences prefs(dir / "sub" / "prefs.json");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(cap->entries.empty());
    prefs.SetInt("a", 1);
    EXPECT_TRUE(prefs.Save()) << "creates the missing folder";
}

struct CorruptCase {
    const char* name;
    std::string contents;
    // A fragment that must occur in an error line, which leaves the rest of the wording free to
    // change.
    const char* complaint;
};

// The parameter comes through WithParamInterface because PreferencesTest already derives from
// Test; TestWithParam would add a second Test base.
class CorruptStoreTest : public PreferencesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptStoreTest, IsMovedAsideUntouchedAndReported) {
    const CorruptCase& c = GetParam();
    ASSERT_TRUE(Files::WriteTextAtomic(file, c.contents));

    ScopedLogCapture cap;
    // No previous generation exists here, so the load ends with an empty store once the bad one is
    // out of the way.
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(Files::Exists(file));

    const auto moved = dir.NamesStartingWith("prefs.json.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    // Only the length of the time stamp is compared, since its value depends on the clock: 8
    // digits, a T and 6 digits make 15 characters after the prefix.
    EXPECT_EQ(moved[0].size(), std::string("prefs.json.corrupt-yyyymmddThhmmss").size()) << moved[0];
    EXPECT_EQ(Files::ReadText(dir / moved[0]), c.contents);
    EXPECT_TRUE(cap->Contains(file.string(), LogSeverity::Error));
    EXPECT_TRUE(cap->Contains(c.complaint, LogSeverity::Error));
    EXPECT_TRUE(cap->Contains("moved it to " + (dir / moved[0]).string(), LogSeverity::Error));

    // The path is free again, so the same object can save a new store there.
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
}

// The rows run from text that is not JSON, through a wrong structure, to single bad entries.
// Format 2 demands a matching checksum and format 1 does not, so the entry rows use format 1 to
// get past that check. 3000000000 is above the int maximum of 2147483647 and 1e300 above the float
// maximum of about 3.4e38, while 1e808 does not even fit a double and is refused as JSON.
INSTANTIATE_TEST_SUITE_P(
    Preferences, CorruptStoreTest,
    ::testing::Values(CorruptCase{"Empty", "", "not valid JSON"},
                      CorruptCase{"Truncated", R"({"format":1,"entries":{"a":{"i":)", "not valid JSON"},
                      CorruptCase{"BadUtf8", "{\"format\":1,\"entries\":{\"\xff\":{\"i\":1}}}", "not valid JSON"},
                      CorruptCase{"NotAnObject", "[1,2]", "not a JSON object"},
                      CorruptCase{"FutureFormat", R"({"format":3,"entries":{}})", "format"},
                      CorruptCase{"NoChecksum", R"({"format":2,"entries":{"a":{"i":1}}})", "checksum"},
                      CorruptCase{"WrongChecksum", R"({"format":2,"checksum":"00000000","entries":{"a":{"i":1}}})", "checksum"},
                      CorruptCase{"NumberPastTheDoubleRange", R"({"format":1,"entries":{"a":{"f":1e808}}})", "not valid JSON"},
                      CorruptCase{"NegativeNumberPastTheDoubleRange",
                                  R"({"format":2,"checksum":"x","entries":{"a":{"i":-1e999}}})", "not valid JSON"},
                      CorruptCase{"NoEntries", R"({"format":1})", "entries"},
                      CorruptCase{"IntAsString", R"({"format":1,"entries":{"a":{"i":"3"}}})", R"(entry "a")"},
                      CorruptCase{"IntTooBig", R"({"format":1,"entries":{"a":{"i":3000000000}}})", "int range"},
                      CorruptCase{"FloatTooBig", R"({"format":1,"entries":{"a":{"f":1e300}}})", "float range"},
                      CorruptCase{"TwoTypes", R"({"format":1,"entries":{"a":{"i":1,"s":"x"}}})", "exactly one"},
                      CorruptCase{"UnknownType", R"({"format":1,"entries":{"a":{"b":true}}})", "unknown type"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every single-bit flip of a saved store is found: the damaged store is moved aside and the
// generation before it comes back, with an error line.
TEST_F(PreferencesTest, AFlippedBitBringsBackThePreviousGeneration) {
    {
        Preferences prefs(file);
        prefs.SetInt("Level", 3);
        prefs.SetString("Name", "Zoë");
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("Level", 4);
        // The second save turns the first store, with Level 3, into the previous generation.
        ASSERT_TRUE(prefs.Save());
    }
    // Kept in memory because each load below moves the damaged file away, and the next round needs
    // the intact bytes again.
    const std::string good = *Files::ReadText(file);
    const std::string previous = *Files::ReadText(Preferences::PreviousFor(file));
    for (size_t byte = 0; byte < good.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string bad = good;
            // XOR with a single set bit flips just that bit. Bit 0 turns the digit 4 (0x34) into 5
            // (0x35), which is still valid JSON, so only the checksum can tell.
            bad[byte] = static_cast<char>(bad[byte] ^ (1 << bit));
            // The stream is a temporary object, so the file is flushed and closed at the end of
            // this statement, before it is loaded.
            std::ofstream(file, std::ios::binary) << bad;  // unsynced: a thousand stores
            ScopedLogCapture cap;
            Preferences prefs(file);
            // The damaged store held 4, and no single flip turns 4 (0x34) into 3 (0x33), so a 3
            // must come from the previous generation.
            ASSERT_EQ(prefs.GetInt("Level"), 3) << "byte " << byte << " bit " << bit << ": " << bad;
            EXPECT_EQ(prefs.GetString("Name"), "Zoë");
            EXPECT_TRUE(
                cap->Contains("loaded the previous generation " + Preferences::PreviousFor(file).string(), LogSeverity::Error));
            EXPECT_EQ(dir.NamesStartingWith("prefs.json.corrupt-").size(), 1u);
            // Cleared in each round so that the count above stays at one. The names are a finished
            // list, so deleting files inside the loop does not disturb it.
            for (const auto& name : dir.NamesStartingWith("prefs.json.corrupt-")) std::filesystem::remove(dir / name);
        }
    }
    EXPECT_EQ(*Files::ReadText(Preferences::PreviousFor(file)), previous) << "loading never replaces the previous generation";
}

TEST_F(PreferencesTest, WhenBothGenerationsAreDamagedBothAreMovedAsideInOneErrorLine) {
    ASSERT_TRUE(Files::WriteTextAtomic(file, "{"));
    ASSERT_TRUE(Files::WriteTextAtomic(Preferences::PreviousFor(file), "["));
    ScopedLogCapture cap;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(cap->Count(LogSeverity::Error), 1);
    EXPECT_TRUE(cap->Contains("starting with empty preferences", LogSeverity::Error));
    EXPECT_FALSE(Files::Exists(Preferences::PreviousFor(file)));
    // The prefixes part after "prefs.json.", so no moved file is counted twice.
    EXPECT_EQ(dir.NamesStartingWith("prefs.json.corrupt-").size() + dir.NamesStartingWith("prefs.json.previous.corrupt-").size(),
              2u);
}

TEST_F(PreferencesTest, AStoreWrittenBeforeTheChecksumStillLoads) {
    // Format 1 carries no checksum, so its absence must not count as damage the way it does in
    // format 2.
    ASSERT_TRUE(Files::WriteTextAtomic(file, R"({"format":1,"entries":{"Level":{"i":5},"Volume":{"f":0.5},"Name":{"s":"x"}}})"));
    ScopedLogCapture cap;
    Preferences prefs(file);
    EXPECT_EQ(prefs.GetInt("Level"), 5);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("Name"), "x");
    EXPECT_TRUE(cap->entries.empty());
}

TEST_F(PreferencesTest, FloatsRoundTripBitForBit) {
    // 0.1 and 1/3 have no exact binary form, and 16777215 is 2^24 - 1, the largest odd integer a
    // float holds. JSON numbers cannot express the infinities, so those need another encoding in
    // the store.
    constexpr float cases[] = {0.1f,
                               1.f / 3.f,
                               -0.f,
                               16777215.f,
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::lowest(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity()};
    Preferences prefs(file);
    for (size_t i = 0; i < std::size(cases); ++i) prefs.SetFloat("f" + std::to_string(i), cases[i]);
    // Kept out of the table because only its being a NaN is checked, not its bits.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    ASSERT_TRUE(prefs.Save());

    Preferences again(file);
    // Bits are compared because == treats -0 and 0 as equal. The default of 42 is not in the
    // table, so a lost entry cannot pass.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(again.GetFloat("f" + std::to_string(i), 42.f)),
                  std::bit_cast<std::uint32_t>(cases[i]))
            << "case " << i;
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
}

TEST_F(PreferencesTest, StringsThatAreNotUtf8AreRefusedSoSavingStillWorks) {
    Preferences prefs(file);
    ScopedLogCapture cap;
    // In UTF-8, 0xE9 opens a three-byte sequence that never continues here; the 0xC3 used as a key
    // below is cut short in the same way.
    prefs.SetString("name", "caf\xe9");
    prefs.SetInt("\xc3", 1);
    EXPECT_FALSE(prefs.HasKey("name"));
    // One error for the bad value and one for the bad key; neither setter stores anything that
    // could spoil the save.
    EXPECT_EQ(cap->Count(LogSeverity::Error), 2);
    EXPECT_TRUE(prefs.Save());
}

TEST_F(PreferencesTest, CurrentFallsBackToAnInMemoryStore) {
    // Expects that no store is installed at this point. The fallback has an empty path, and its
    // Save still reports success.
    Preferences& fallback = Preferences::Current();
    EXPECT_TRUE(fallback.FilePath().empty());
    EXPECT_TRUE(fallback.Save());

    Preferences mine(file);
    Preferences::SetCurrent(&mine);
    EXPECT_EQ(&Preferences::Current(), &mine);
    // Has to come before mine goes out of scope, because Current hands out the installed object
    // itself and would be left dangling.
    Preferences::SetCurrent(nullptr);
    EXPECT_EQ(&Preferences::Current(), &fallback);
}

}  // namespace
}  // namespace Platform
