// The lawncrew program itself, run twice against one data directory: the second run's report
// starts from what the first one saved.
#include <gtest/gtest.h>

#include "support/RunProgram.h"

#include <cstdio>
#include <memory>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "platform/storage/Preferences.h"
#include "support/TempFolder.h"

namespace {

// Starts the built program as a child process, takes its JSON report from standard output and
// checks it together with the exit code, the log and the saved preferences. A test keeps its state
// in one temporary folder passed as the data directory, so a later run in the same test sees what
// an earlier one saved. The bot plays, and a generated key replay is added where a test needs
// levels to finish quickly. Preferences are read between runs, before the next run can change
// them.
struct Report {
    int exitCode = -1;
    nlohmann::json json;
};

// `errFile` receives the log (standard error); empty: the log is dropped.
Report RunLawncrew(const std::string& args, const std::string& errFile = {}) {
    // The log is redirected so that it cannot mix with the report that is parsed below. The
    // arguments go into the command line unquoted, so the paths in them must not contain spaces.
    const std::string command = std::string(LAWNCREW_EXE) + " " + args + " 2>" + (errFile.empty() ? "/dev/null" : errFile);
    const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(command);
    // With exceptions off, output that is not JSON gives a discarded value instead of a throw, and
    // is_object() is then false.
    return {run.exitCode, nlohmann::json::parse(run.out, nullptr, false)};
}

// Opens the file anew to see what the finished program wrote. A missing key reads as -1, which
// fails the greater-than checks made on the result.
float Stored(const std::filesystem::path& file, const char* key) {
    Platform::Preferences prefs(file);
    return prefs.GetFloat(key, -1);
}

// A replay that presses the developer key Space every few frames: with the bot playing, each ten
// presses while the game runs finish a level.
std::string SpaceKeys(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "space.jsonl";
    std::string text;
    // Presses fall on frames 60, 72 and so on up to 588, 45 in all, enough for four levels at
    // most. The release one frame later makes the next key_down a fresh press.
    for (int f = 60; f < 600; f += 12)
        text += "{\"frame\":" + std::to_string(f) +
                ",\"type\":\"key_down\",\"key\":\"Space\"}\n{\"frame\":" + std::to_string(f + 1) +
                ",\"type\":\"key_up\",\"key\":\"Space\"}\n";
    // The file is closed, and its text flushed, when this function returns, which is before the
    // program that replays it starts.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "w"), std::fclose);
    if (out) std::fputs(text.c_str(), out.get());
    return file.string();
}

TEST(LawncrewRunTest, TheSecondRunSeesNbGamesAndLevelCarriedOver) {
    Platform::Testing::TempFolder dir;
    const std::string args = "--headless --offline --bot --replay " + SpaceKeys(dir.Path()) +
                             " --frames 600 --report json --data-dir " + dir.Path().string();
    const Report first = RunLawncrew(args);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_TRUE(first.json.is_object()) << "no JSON report";
    for (const char* key : {"real_level", "nb_games", "time_played_secs", "gamestats"})
        ASSERT_TRUE(first.json.contains(key)) << key;
    for (const char* stat : {"Score", "TimePlayedSecs", "Distance", "Death", "Level", "LevelProgress", "TimeSinceAppLaunchSecs",
                             "Obstacle", "Bonus", "NbGames", "SoftCurrency", "HardCurrency"}) {
        ASSERT_TRUE(first.json["gamestats"].contains(stat)) << stat;
        EXPECT_TRUE(first.json["gamestats"][stat].contains("current"));
        EXPECT_TRUE(first.json["gamestats"][stat].contains("persistent"));
    }
    // Read before the second run overwrites them. A level above 1 shows that the first run made
    // progress, without which there would be nothing to carry over.
    const float savedLevel = Stored(dir / "preferences.json", "iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent");
    const float savedGames = Stored(dir / "preferences.json", "iGamestat_[Gamestat-Std] NbGames_ValueCurrentPersistent");
    ASSERT_GT(savedLevel, 1);
    ASSERT_GT(savedGames, 0);

    const Report second = RunLawncrew(args);
    ASSERT_EQ(second.exitCode, 0);
    // Both runs step the same virtual clock, so the second gains what the first gained from a fresh start.
    const int firstLevel = first.json["real_level"];
    const int firstGames = first.json["nb_games"];
    // Levels count from 1 and games from 0, hence the minus one here only. If the first run ends
    // and saves at level 4, it gained 3, so the second must report 4 + 3 = 7.
    EXPECT_EQ(second.json["real_level"].get<int>(), static_cast<int>(savedLevel) + (firstLevel - 1));
    EXPECT_EQ(second.json["nb_games"].get<int>(), static_cast<int>(savedGames) + firstGames);
    EXPECT_EQ(second.json["gamestats"]["Level"]["persistent"].get<float>(), second.json["real_level"].get<float>());
}

TEST(LawncrewRunTest, TheBotCutsTheFirstLawnAndSellsItsLoadsWithoutAnErrorLine) {
    Platform::Testing::TempFolder dir;
    const std::string log = (dir / "log.txt").string();
    const Report r = RunLawncrew("--headless --offline --bot --frames 2000 --report json --data-dir " + dir.Path().string(), log);
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.json.is_object()) << "no JSON report";
    EXPECT_EQ(r.json["real_level"].get<int>(), 1);
    EXPECT_EQ(r.json["levels_completed"].get<int>(), 0);
    EXPECT_GT(r.json["grass_total"].get<int>(), 0);
    EXPECT_GT(r.json["grass_cut"].get<int>(), 0);
    // Full loads were walked back to the shop area and sold: coins landed on the balance.
    EXPECT_GT(r.json["coins_earned"].get<int>(), 0);
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(log.c_str(), "r"), std::fclose);
    ASSERT_TRUE(in);
    char line[4096];
    int lines = 0;
    while (std::fgets(line, sizeof line, in.get())) {
        ++lines;
        // rfind with position 0 matches only at the start of the line, so "error:" further along
        // does not count.
        EXPECT_NE(std::string(line).rfind("error:", 0), 0u) << line;
    }
    // An empty log would pass the loop above without checking anything.
    EXPECT_GT(lines, 0);
}

TEST(LawncrewRunTest, ARunStopsOnceItsLevelCountIsReached) {
    Platform::Testing::TempFolder dir;
    const Report r = RunLawncrew("--headless --offline --bot --replay " + SpaceKeys(dir.Path()) +
                                 " --levels 1 --report json --data-dir " + dir.Path().string());
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_TRUE(r.json.is_object()) << "no JSON report";
    EXPECT_EQ(r.json["levels_completed"].get<int>(), 1);
    EXPECT_EQ(r.json["real_level"].get<int>(), 2);
    // No frame limit is passed, so the level count has to end the run. Ten presses are done by
    // frame 168 if the game is already running at frame 60.
    EXPECT_LT(r.json["frames"].get<int>(), 600);
    // The level reached was saved before the run stopped: the next run starts there.
    const Report next = RunLawncrew("--headless --offline --frames 120 --report json --data-dir " + dir.Path().string());
    ASSERT_TRUE(next.json.is_object()) << "no JSON report";
    EXPECT_EQ(next.json["real_level"].get<int>(), 2);
}

TEST(LawncrewRunTest, ReleaseAndAssetsOptionsAreAccepted) {
    Platform::Testing::TempFolder dir;
    const Report r = RunLawncrew("--headless --release --offline --frames 60 --report json --assets " +
                                 std::string(LC_TEST_ASSETS) + " --data-dir " + dir.Path().string());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.json["real_level"].get<int>(), 1);
    for (const char* bad : {"--assets", "--assets /no/such/folder", "--release 1"})
        EXPECT_EQ(RunLawncrew(bad).exitCode, 2) << bad;
}

}  // namespace
