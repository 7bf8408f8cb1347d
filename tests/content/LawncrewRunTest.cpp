// The lawncrew program itself, run twice against one data directory: the second run's report
// starts from what the first one saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "platform/storage/Preferences.h"
#include "platform/storage/StorageTestSupport.h"

namespace {

struct Report {
    int exitCode = -1;
    nlohmann::json json;
};

Report RunLawncrew(const std::string& args) {
    const std::string command = std::string(LAWNCREW_EXE) + " " + args + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    Report r;
    if (!pipe) return r;
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe.get())) out.append(buf, n);
    const int status = pclose(pipe.release());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.json = nlohmann::json::parse(out, nullptr, false);
    return r;
}

float Stored(const std::filesystem::path& file, const char* key) {
    Platform::Preferences prefs(file);
    return prefs.GetFloat(key, -1);
}

TEST(LawncrewRunTest, TheSecondRunSeesNbGamesAndLevelCarriedOver) {
    Platform::Testing::TempFolder dir;
    const std::string args = "--headless --frames 600 --report json --data-dir " + dir.Path().string();
    const Report first = RunLawncrew(args);
    ASSERT_EQ(first.exitCode, 0);
    ASSERT_TRUE(first.json.is_object()) << "no JSON report";
    for (const char* key : {"real_level", "nb_games", "time_played_secs", "gamestats"}) ASSERT_TRUE(first.json.contains(key)) << key;
    for (const char* stat : {"Score", "TimePlayedSecs", "Distance", "Death", "Level", "LevelProgress", "TimeSinceAppLaunchSecs",
                             "Obstacle", "Bonus", "NbGames", "SoftCurrency", "HardCurrency"}) {
        ASSERT_TRUE(first.json["gamestats"].contains(stat)) << stat;
        EXPECT_TRUE(first.json["gamestats"][stat].contains("current"));
        EXPECT_TRUE(first.json["gamestats"][stat].contains("persistent"));
    }
    const float savedLevel = Stored(dir / "preferences.json", "iGamestat_[Gamestat-Std] Level_ValueCurrentPersistent");
    const float savedGames = Stored(dir / "preferences.json", "iGamestat_[Gamestat-Std] NbGames_ValueCurrentPersistent");
    ASSERT_GT(savedLevel, 1);
    ASSERT_GT(savedGames, 0);

    const Report second = RunLawncrew(args);
    ASSERT_EQ(second.exitCode, 0);
    // Both runs step the same virtual clock, so the second gains what the first gained from a fresh start.
    const int firstLevel = first.json["real_level"];
    const int firstGames = first.json["nb_games"];
    EXPECT_EQ(second.json["real_level"].get<int>(), static_cast<int>(savedLevel) + (firstLevel - 1));
    EXPECT_EQ(second.json["nb_games"].get<int>(), static_cast<int>(savedGames) + firstGames);
    EXPECT_EQ(second.json["gamestats"]["Level"]["persistent"].get<float>(), second.json["real_level"].get<float>());
}

TEST(LawncrewRunTest, ReleaseAndAssetsOptionsAreAccepted) {
    Platform::Testing::TempFolder dir;
    const Report r = RunLawncrew("--headless --release --frames 60 --report json --assets " + std::string(LC_TEST_ASSETS) +
                                 " --data-dir " + dir.Path().string());
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.json["real_level"].get<int>(), 1);
    for (const char* bad : {"--assets", "--assets /no/such/folder", "--release 1"})
        EXPECT_EQ(RunLawncrew(bad).exitCode, 2) << bad;
}

}  // namespace
