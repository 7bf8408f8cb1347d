// The lawncrew program given damaged or hostile inputs: a table or a store holding a number past
// the double range, odd saved values, an unusable data directory, replay and output files that
// must be refused. Each run is offline with a temporary data directory.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/gl/HeadlessGl.h"
#include "platform/input/ReplayFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::Files;
using Platform::Testing::TempFolder;

// Runs the game as a child process through a shell command and judges it from outside, by its exit
// code, the JSON it prints and the text it logs. A test first puts a damaged file or an unusable
// path in place, then calls Lawncrew, which reads the fixture's data and assets paths at the
// moment of the call; changing either field beforehand redirects the next run. Cases looped over
// inside one test share a temporary folder, so whatever would carry over from one run to the next
// is removed between them.
struct Outcome {
    int exitCode = -1;
    nlohmann::json report;
    std::string log;
};

// Runs are long enough for the first level to be ready (its grass is grown and its mesh in).
class LawncrewInputsTest : public ::testing::Test {
protected:
    TempFolder dir;
    // Built from dir, so it must stay declared after it: members are initialised in declaration
    // order. Nothing creates the folder here; a test that puts files in it makes it first.
    fs::path data = dir / "data";
    fs::path assets = LC_TEST_ASSETS;

    // The arguments go into the shell line unquoted, so one string can carry an option and its
    // value. The log sits beside the data directory, not in it, and 2> empties it at each run, so
    // a log holds the messages of one run only.
    Outcome Lawncrew(const std::string& args) {
        const fs::path log = dir / "log.txt";
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + LAWNCREW_EXE +
                                    " --headless --offline --frames 120 --report json --assets " + assets.string() +
                                    " --data-dir " + data.string() + " " + args + " 2>" + log.string();
        const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(command);
        // With exceptions turned off, output that is not JSON gives a discarded value instead of a
        // throw, so a run that prints no report can still be examined. A log that cannot be read
        // becomes empty text.
        return {run.exitCode, nlohmann::json::parse(run.out, nullptr, false), Files::ReadText(log).value_or("")};
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // A copy of the authored data whose `table` holds a number no double can hold.
    void BreakTable(const std::string& table) {
        const fs::path copy = dir / "assets";
        fs::copy(LC_TEST_ASSETS, copy, fs::copy_options::recursive);
        std::string text = *Files::ReadText(copy / table);
        const size_t open = text.find_first_of("[{");
        // The number goes in as the first element, with a comma for what follows: [1, 2] becomes
        // [1e808, 1, 2], and {"a": 1} becomes {"huge": 1e808, "a": 1}. The syntax stays right and
        // only the size is wrong, as a double ends near 1.8e308.
        text.insert(open + 1, text[open] == '[' ? "1e808, " : "\"huge\": 1e808, ");
        ASSERT_TRUE(Files::WriteTextAtomic(copy / table, text));
        assets = copy;
    }
};

TEST_F(LawncrewInputsTest, ATableWithANumberPastTheDoubleRangeIsReportedAndTheGameStillRuns) {
    for (const char* table : {"tables/gamestats.json", "tables/texts.json", "tables/sounds.json", "tables/effects.json",
                              "tables/upgrades.json", "options.json"}) {
        SCOPED_TRACE(table);
        BreakTable(table);
        const Outcome r = Lawncrew("");
        EXPECT_EQ(r.exitCode, 0) << r.log;
        const std::string name = fs::path(table).filename().string();
        // The message is matched by file name without its folder: tables/texts.json is looked for
        // as "texts.json: not valid JSON".
        EXPECT_NE(r.log.find(name + ": not valid JSON (number overflow parsing '1e808')"), std::string::npos) << r.log;
        ASSERT_TRUE(r.report.is_object()) << r.log;
        // A report without the key counts as 0, so a missing figure fails here as well as an empty
        // lawn.
        EXPECT_GT(r.report.value("grass_total", 0), 0) << "the main scene was not built: " << r.report.dump();
        // Copying onto files that already exist is an error, and the next case must have just its
        // own table broken. The saves go too, so that each case starts as a first run.
        fs::remove_all(dir / "assets");
        fs::remove_all(data);
    }
}

TEST_F(LawncrewInputsTest, AStoreWithANumberPastTheDoubleRangeIsMovedAsideAndTheGameStarts) {
    fs::create_directories(data);
    const std::string bad = R"({"format":1,"entries":{"General_NbGames":{"i":1e808}}})";
    ASSERT_TRUE(Files::WriteTextAtomic(data / "preferences.json", bad));
    const Outcome r = Lawncrew("");
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_NE(r.log.find("preferences: store " + (data / "preferences.json").string() + " is not valid JSON"), std::string::npos)
        << r.log;
    std::vector<fs::path> aside;
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().starts_with("preferences.json.corrupt-")) aside.push_back(e.path());
    // The name's ending is not known beforehand, so the file is found by its prefix. There must be
    // exactly one, with the damaged text unchanged, so that the player's data can still be
    // recovered by hand.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Files::ReadText(aside[0]), bad);
}

// Saved values that mean nothing (a NaN level, an infinite or negative balance) are clamped with
// an error, never cast to int and saved back.
TEST_F(LawncrewInputsTest, OddSavedNumbersAreClampedWithAnError) {
    const std::string level = "iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent";
    const std::string coins = "iGamestat_[Gamestat-Std] SoftCurrency_ValueCurrentPersistent";
    const std::string games = "iGamestat_[Gamestat-Std] NbGames_ValueCurrentPersistent";
    // The run itself counts one game more.
    const struct {
        const char* name;
        float level, coins, games;
        // The wanted number of games is the clamped value plus this run: 2 gives 3, while -7
        // becomes 0 and then 1. A level goes no lower than 1, coins no lower than 0, and 3e30
        // comes down to 1e9.
        float wantLevel, wantCoins, wantGames;
    } cases[] = {
        {"not a number", NAN, NAN, 2, 1, 0, 3},
        {"infinite", INFINITY, -INFINITY, -INFINITY, 1, 0, 1},
        {"negative", -4, -50, -7, 1, 0, 1},
        {"past every count", 3e30f, 5e9f, 2, 1e9f, 1e9f, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data);
        {
            // The inner block ends this object's life before the program opens the same file.
            Platform::Preferences prefs(data / "preferences.json");
            prefs.SetFloat(level, c.level);
            prefs.SetFloat(coins, c.coins);
            prefs.SetFloat(games, c.games);
            ASSERT_TRUE(prefs.Save());
        }
        const Outcome r = Lawncrew("");
        EXPECT_EQ(r.exitCode, 0) << r.log;
        // Errors are expected for level and coins only, as these are odd in every case; the games
        // count is a valid 2 in two of them.
        EXPECT_NE(r.log.find("error: [SaveManager] preferences: \"" + level + "\""), std::string::npos) << r.log;
        EXPECT_NE(r.log.find("error: [SaveManager] preferences: \"" + coins + "\""), std::string::npos) << r.log;
        ASSERT_TRUE(r.report.is_object()) << r.log;
        EXPECT_EQ(r.report["real_level"], c.wantLevel) << r.report.dump();
        EXPECT_EQ(r.report["soft_currency"], c.wantCoins) << r.report.dump();
        EXPECT_EQ(r.report["nb_games"], c.wantGames) << r.report.dump();
    }
}

TEST_F(LawncrewInputsTest, AnUnusableDataDirectoryStopsTheStartWithOneLine) {
    ASSERT_TRUE(Files::WriteTextAtomic(dir / "file", "x"));
    // Three ways to fail: the path is a plain file, its parent is a plain file, and a folder that
    // exists but lets nobody, not even root, create a file in it.
    const struct {
        fs::path folder;
        const char* problem;
    } cases[] = {
        {dir / "file", "is not a folder"},
        {dir / "file" / "below", "cannot be created"},
        {"/proc/self", "cannot create files in it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        data = c.folder;
        const Outcome r = Lawncrew("");
        EXPECT_EQ(r.exitCode, 2);
        const std::vector<std::string> lines = Lines(r.log);
        ASSERT_EQ(lines.size(), 1u) << r.log;
        EXPECT_TRUE(lines[0].starts_with("lawncrew: the data directory " + c.folder.string() + ": " + c.problem)) << lines[0];
        EXPECT_TRUE(r.report.is_discarded()) << "no report for a run that never started";
    }
}

TEST_F(LawncrewInputsTest, ReplayFilesMustBeRegularFilesOfBoundedSize) {
    fs::create_directories(dir / "folder");
    const fs::path huge = dir / "huge.jsonl";
    std::ofstream{huge}.close();
    // One byte past the limit, so the size alone has to cause the refusal.
    fs::resize_file(huge, Platform::ReplayFile::kMaxBytes + 1);  // sparse: no disk used
    // /dev/zero never reaches an end, so a reader that trusted it would not finish.
    const struct {
        fs::path file;
        const char* problem;
    } cases[] = {
        {dir / "folder", "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir / "missing.jsonl", "no such file"},
        {huge, "more than a replay may hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Outcome r = Lawncrew("--replay " + c.file.string());
        EXPECT_EQ(r.exitCode, 2) << r.log;
        EXPECT_TRUE(r.log.starts_with("lawncrew: " + c.file.string() + ": ")) << r.log;
        EXPECT_NE(r.log.find(c.problem), std::string::npos) << r.log;
    }
}

TEST_F(LawncrewInputsTest, RecordAndScreenshotRefuseTheDataDirectorysOwnFiles) {
    fs::create_directories(data);
    ASSERT_TRUE(Files::WriteTextAtomic(data / "preferences.json", "keep"));
    // The same folder spelt with a detour through "..", so comparing paths as plain text would not
    // recognise the files in it.
    const std::string inside = (dir / "data" / ".." / "data").string();
    const struct {
        const char* option;
        std::string file;
    } cases[] = {
        {"--record", (data / "preferences.json").string()},
        {"--record", inside + "/event-storage-path-3.dat"},
        {"--record", inside + "/preferences.json.previous"},
        {"--screenshot", (data / "services.jsonl").string()},
        {"--screenshot", (data / "event-storage-path-3.dat").string()},
        {"--record", (data / "event-journal.dat").string()},
        {"--record", inside + "/event-journal.dat.lock"},
        {"--screenshot", (data / "event-journal.dat.tmp").string()},
        {"--screenshot", (data / "event-journal.dat.corrupt").string()},
        {"--record", (data / "services.jsonl.1").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const Outcome r = Lawncrew(std::string(c.option) + " " + c.file);
        EXPECT_EQ(r.exitCode, 2) << r.log;
        // The whole log is compared: one line, quoting the path as it was typed, detour included.
        EXPECT_EQ(Lines(r.log), std::vector<std::string>{"lawncrew: " + std::string(c.option) + ": " + c.file +
                                                         " is one of the data directory's own files; choose another name"});
    }
    // Checked before the accepted run below, which opens this store in earnest and would find that
    // "keep" is not JSON.
    EXPECT_EQ(Files::ReadText(data / "preferences.json"), "keep");
    // Another name in the same folder is the player's choice.
    const Outcome r = Lawncrew("--record " + (data / "my-run.jsonl").string());
    EXPECT_EQ(r.exitCode, 0) << r.log;
    EXPECT_TRUE(Files::Exists(data / "my-run.jsonl"));
}

TEST_F(LawncrewInputsTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    std::string error;
    if (!Platform::HeadlessGl::Open(16, 16, error)) GTEST_SKIP() << "no GL 3.3 context: " << error;
    // /dev/full opens normally and fails each write as if the disk were full, so the error appears
    // only once the picture is being written. That is a failed run, exit code 1, unlike the 2 of a
    // refused start.
    const Outcome r = Lawncrew("--screenshot /dev/full");
    EXPECT_EQ(r.exitCode, 1) << r.log;
    EXPECT_NE(r.log.find("[Screenshot] cannot write /dev/full"), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("[Screenshot] wrote"), std::string::npos) << r.log;
}

}  // namespace
