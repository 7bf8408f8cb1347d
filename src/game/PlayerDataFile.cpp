/*
 * Turns the JSON text of the upgrade tables into a PlayerData whose levels are still at their
 * defaults. Load reads the file and hands the text to Parse, which reads the speed, worker and
 * coin tables in that order through Table, with a small reader for each kind's own value. Problems
 * travel as JsonProblem exceptions and leave Parse as the string side of the variant, so callers
 * check which side they hold.
 */
#include "game/PlayerDataFile.h"

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"
#include "utils/JsonFields.h"

namespace CustomGame {

namespace {

using Json = nlohmann::json;
using Fields = Core::BasicJsonFields<Json>;

constexpr int kMaxWholeNumber = 1'000'000'000;

// Both bounds are inclusive: with least 1 and most 32, the values 1 and 32 pass while 0 and 33
// fail.
int WholeNumber(Fields& row, const char* key, int least, int most = kMaxWholeNumber) {
    int n = 0;
    row.Int(key, n, Fields::kRequired);
    if (n < least) row.Fail(key, "must be at least " + std::to_string(least));
    if (n > most) row.Fail(key, "must be at most " + std::to_string(most));
    return n;
}

// Each row an object with exactly `upgradeCost` and `valueKey`; at least one row; prices rising
// from row 1 on (row 0's price is never charged). The file stops at its first problem.
template <class Row, class ReadValue>
std::vector<Row> Table(Fields& doc, const char* name, ReadValue readValue) {
    const Json* rows = doc.Array(name, Fields::kRequired);
    if (rows->empty()) doc.Fail(name, "must be a list of at least one row");
    std::vector<Row> table;
    for (size_t i = 0; i < rows->size(); ++i) {
        Fields row(doc.Report(), (*rows)[i], Core::JsonPath(name, i));
        Row r;
        r.upgradeCost = WholeNumber(row, "upgradeCost", 0);
        readValue(r, row);
        row.RejectUnknown();
        // Starts at row 2 because row 1 has only the uncharged row 0 before it. Prices 0, 50, 50
        // fail at row 2, while 80, 50, 60 pass. The new row is not in the table yet, so back() is
        // the previous one.
        if (i >= 2 && r.upgradeCost <= table.back().upgradeCost)
            row.Fail("upgradeCost", "must be above the previous row's " + std::to_string(table.back().upgradeCost));
        table.push_back(r);
    }
    return table;
}

}  // namespace

std::variant<PlayerData, std::string> PlayerDataFile::Parse(const std::string& text, const std::string& fileName) {
    Core::JsonReport report(fileName, Core::JsonReport::Mode::Stop);
    try {
        const Json doc = *report.Parse<Json>(text);
        Fields tables(report, doc);
        // A top-level "about" entry is allowed and its content is not used.
        tables.Ignore("about");
        PlayerData data;
        data.SpeedUpgradables = Table<speedUpgradable>(tables, "speed", [](speedUpgradable& r, Fields& row) {
            r.scale = 0;
            row.Positive("scale", r.scale, Fields::kRequired);
        });
        data.WorkerUpgradables = Table<workerUpgradable>(tables, "worker", [](workerUpgradable& r, Fields& row) {
            r.workerCount = WholeNumber(row, "workerCount", 1, PlayerDataFile::kMaxWorkers);
        });
        data.CoinUpgradables = Table<coinUpgradable>(tables, "coin", [](coinUpgradable& r, Fields& row) {
            r.coinCountForTenGrass = WholeNumber(row, "coinCountForTenGrass", 1);
        });
        // Runs after the three tables have been read, so that what is left over is a name this
        // format does not have.
        tables.RejectUnknown();
        return data;
    } catch (const Core::JsonProblem& problem) {
        return problem.what();
    }
}

std::variant<PlayerData, std::string> PlayerDataFile::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text) return Core::JsonMessage(file.string(), "", "cannot be read");
    return Parse(*text, file.string());
}

}  // namespace CustomGame
