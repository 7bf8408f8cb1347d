// The upgrade tables' file: the shipped tables, and each kind of mistake named with its entry.
#include <gtest/gtest.h>

#include <string>

#include "game/PlayerDataFile.h"
#include "utils/AssetsDirectory.h"

namespace CustomGame {
namespace {

// Reading a table file yields either the PlayerData or an error string, and the tests check which
// of the two came back. The shipped file must load and hold ten rows of each kind. The
// parameterised cases feed Parse a faulty text and compare the whole message. Most of them put one
// bad speed table beside good worker and coin tables, so that the fault under test is the only one
// in the text.
TEST(PlayerDataFileTest, TheShippedTablesHaveTenLevelsOfEachKindWithRisingPrices) {
    auto read = PlayerDataFile::Load(Core::AssetsDirectory::File(PlayerDataFile::kAsset));
    ASSERT_TRUE(std::holds_alternative<PlayerData>(read)) << std::get<std::string>(read);
    const PlayerData& data = std::get<PlayerData>(read);
    ASSERT_EQ(data.SpeedUpgradables.size(), 10u);
    ASSERT_EQ(data.WorkerUpgradables.size(), 10u);
    ASSERT_EQ(data.CoinUpgradables.size(), 10u);
    // Starts at 2, so the first pair compared is rows 1 and 2 and the last is rows 8 and 9. Speed
    // rows are compared by price, worker and coin rows by what they give.
    for (size_t i = 2; i < 10; ++i) {
        EXPECT_GT(data.SpeedUpgradables[i].upgradeCost, data.SpeedUpgradables[i - 1].upgradeCost);
        EXPECT_GT(data.WorkerUpgradables[i].workerCount, data.WorkerUpgradables[i - 1].workerCount);
        EXPECT_GT(data.CoinUpgradables[i].coinCountForTenGrass, data.CoinUpgradables[i - 1].coinCountForTenGrass);
    }
    EXPECT_EQ(data.WorkerUpgradables[0].workerCount, 1);
}

// Holds bare pointers: the texts behind them must outlive the test run.
struct BadTable {
    const char* text;
    const char* error;
};

class PlayerDataFileErrors : public ::testing::TestWithParam<BadTable> {};

// A fragment without outer braces, to be completed by With.
constexpr const char* kGood =
    R"("worker": [{"upgradeCost": 0, "workerCount": 1}], "coin": [{"upgradeCost": 0, "coinCountForTenGrass": 1}])";

// With("[]") gives {"speed": [], "worker": [...], "coin": [...]}, where only the speed table
// varies.
std::string With(const std::string& speed) { return "{\"speed\": " + speed + ", " + kGood + "}"; }

TEST_P(PlayerDataFileErrors, NamesTheFileAndTheEntry) {
    auto read = PlayerDataFile::Parse(GetParam().text, "upgrades.json");
    ASSERT_TRUE(std::holds_alternative<std::string>(read));
    // The whole message is compared, for example "upgrades.json: speed[0].scale: missing".
    EXPECT_EQ(std::get<std::string>(read), std::string("upgrades.json: ") + GetParam().error);
}

// These strings live at namespace scope because the cases below keep only their c_str() pointers.
const std::string kEmpty = With("[]");
const std::string kNoScale = With(R"([{"upgradeCost": 0}])");
const std::string kZeroScale = With(R"([{"upgradeCost": 0, "scale": 0}])");
// The prices run 0, 50, 40: the third row breaks the order, so the error names index 2 and quotes
// the 50 before it.
const std::string kFalling =
    With(R"([{"upgradeCost": 0, "scale": 1}, {"upgradeCost": 50, "scale": 1.1}, {"upgradeCost": 40, "scale": 1.2}])");
const std::string kNegative = With(R"([{"upgradeCost": -5, "scale": 1}])");
const std::string kUnknown = With(R"([{"upgradeCost": 0, "scale": 1, "speed": 2}])");
// Written out in full, since With always supplies a good worker table.
const std::string kNoWorkers =
    R"({"speed": [{"upgradeCost": 0, "scale": 1}], "worker": [{"upgradeCost": 0, "workerCount": 0}], "coin": [{"upgradeCost": 0, "coinCountForTenGrass": 1}]})";
// A crew of 33 is past what the game runs at speed; a billion would hang the load.
const std::string kTooManyWorkers =
    R"({"speed": [{"upgradeCost": 0, "scale": 1}], "worker": [{"upgradeCost": 0, "workerCount": 1}, {"upgradeCost": 5, "workerCount": 33}], "coin": [{"upgradeCost": 0, "coinCountForTenGrass": 1}]})";
const std::string kBillionWorkers =
    R"({"speed": [{"upgradeCost": 0, "scale": 1}], "worker": [{"upgradeCost": 0, "workerCount": 1000000000}], "coin": [{"upgradeCost": 0, "coinCountForTenGrass": 1}]})";
// One above the highest price allowed.
const std::string kHugePrice = With(R"([{"upgradeCost": 1000000001, "scale": 1}])");
// A double ends near 1.8e308, so the JSON parser refuses this number before any row is looked at,
// and the message names no entry.
const std::string kPastDouble = With(R"([{"upgradeCost": 0, "scale": 1e808}])");

// The two "not valid JSON" messages carry the parser's own wording in brackets, so a change of
// JSON library can alter them. The last case lacks both the worker and the coin table, and the
// error names the worker table.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerDataFileErrors,
    ::testing::Values(
        BadTable{"{",
                 "not valid JSON (parse error at line 1, column 2: syntax error while parsing object key - unexpected end "
                 "of input; expected string literal)"},
        BadTable{kEmpty.c_str(), "speed: must be a list of at least one row"},
        BadTable{kNoScale.c_str(), "speed[0].scale: missing"},
        BadTable{kZeroScale.c_str(), "speed[0].scale: must be greater than 0"},
        BadTable{kFalling.c_str(), "speed[2].upgradeCost: must be above the previous row's 50"},
        BadTable{kNegative.c_str(), "speed[0].upgradeCost: must be at least 0"},
        BadTable{kUnknown.c_str(), "speed[0].speed: unknown field"},
        BadTable{kNoWorkers.c_str(), "worker[0].workerCount: must be at least 1"},
        BadTable{kTooManyWorkers.c_str(), "worker[1].workerCount: must be at most 32"},
        BadTable{kBillionWorkers.c_str(), "worker[0].workerCount: must be at most 32"},
        BadTable{kHugePrice.c_str(), "speed[0].upgradeCost: must be at most 1000000000"},
        BadTable{kPastDouble.c_str(), "not valid JSON (number overflow parsing '1e808')"},
        BadTable{R"({"speed": [{"upgradeCost": 0, "scale": 1}]})", "worker: missing"}));

}  // namespace
}  // namespace CustomGame
