// The bot plays every authored level to its end, each begun with --start-level on a fresh save and
// a fixed seed: what the level checker accepts, the bot's mower reaches. The levels run as cases
// of their own, side by side.
#include <gtest/gtest.h>

#include <string>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

constexpr int kAuthoredLevels = 10;

std::string Lawncrew(const Platform::Testing::TempFolder& dir, const std::string& args) {
    // The game's leaks are checked by its own tests; here only how the run ends counts.
    return std::string("ASAN_OPTIONS=detect_leaks=0 ") + LAWNCREW_EXE + " --headless --offline --assets " + LC_TEST_ASSETS +
           " --data-dir " + (dir / "data").string() + " " + args;
}

class BotLevelsTest : public ::testing::TestWithParam<int> {};

TEST_P(BotLevelsTest, TheBotFinishesTheLevel) {
    Platform::Testing::TempFolder dir;
    const std::string level = std::to_string(GetParam());
    const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(
        Lawncrew(dir, "--bot --seed 1 --levels 1 --report json --start-level " + level + " 2>/dev/null"));
    EXPECT_EQ(run.exitCode, 0) << "level " << level;
    EXPECT_NE(run.out.find("\"levels_completed\":1,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"real_level\":" + std::to_string(GetParam() + 1) + ","), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(EveryAuthoredLevel, BotLevelsTest, ::testing::Range(1, kAuthoredLevels + 1));

// A run that cannot complete the levels it was asked for says so in one line and fails.
TEST(BotLevels, ARunThatMissesItsLevelCountFailsWithOneLine) {
    Platform::Testing::TempFolder dir;
    const Platform::Testing::ProgramRun run =
        Platform::Testing::RunProgram(Lawncrew(dir, "--bot --levels 2 --frames 40 2>&1 >/dev/null | tail -n 1"));
    EXPECT_EQ(run.out, "lawncrew: the run ended after 40 frames with 0 of the 2 levels asked for completed\n");
    const Platform::Testing::ProgramRun status =
        Platform::Testing::RunProgram(Lawncrew(dir, "--bot --levels 2 --frames 40 >/dev/null 2>&1"));
    EXPECT_EQ(status.exitCode, 1);
}

}  // namespace
