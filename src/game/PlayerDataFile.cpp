#include "game/PlayerDataFile.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/storage/Files.h"

namespace CustomGame {

namespace {

using Json = nlohmann::json;

struct TableProblem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& entry, const std::string& problem) { throw TableProblem(entry + ": " + problem); }

int WholeNumber(const Json& row, const std::string& entry, const char* key, int least) {
    const std::string field = entry + "." + key;
    if (!row.contains(key)) Fail(field, "is missing");
    const Json& v = row.at(key);
    if (!v.is_number_integer()) Fail(field, "must be a whole number");
    const long long n = v.get<long long>();
    if (n < least || n > 1'000'000'000) Fail(field, "must be at least " + std::to_string(least));
    return static_cast<int>(n);
}

float PositiveNumber(const Json& row, const std::string& entry, const char* key) {
    const std::string field = entry + "." + key;
    if (!row.contains(key)) Fail(field, "is missing");
    const Json& v = row.at(key);
    if (!v.is_number()) Fail(field, "must be a number");
    const double d = v.get<double>();
    if (!std::isfinite(d) || d <= 0) Fail(field, "must be greater than 0");
    return static_cast<float>(d);
}

// Each row an object with exactly `upgradeCost` and `valueKey`; at least one row; prices rising
// from row 1 on (row 0's price is never charged).
template <class Row, class ReadValue>
std::vector<Row> Table(const Json& doc, const char* name, const char* valueKey, ReadValue readValue) {
    if (!doc.contains(name)) Fail(name, "is missing");
    const Json& rows = doc.at(name);
    if (!rows.is_array() || rows.empty()) Fail(name, "must be a list of at least one row");
    std::vector<Row> table;
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string entry = std::string(name) + "[" + std::to_string(i) + "]";
        const Json& row = rows[i];
        if (!row.is_object()) Fail(entry, "must be an object");
        for (const auto& [key, value] : row.items())
            if (key != "upgradeCost" && key != valueKey) Fail(entry, "unknown field \"" + key + "\"");
        Row r;
        r.upgradeCost = WholeNumber(row, entry, "upgradeCost", 0);
        readValue(r, row, entry);
        if (i >= 2 && r.upgradeCost <= table.back().upgradeCost)
            Fail(entry + ".upgradeCost", "must be above the previous row's " + std::to_string(table.back().upgradeCost));
        table.push_back(r);
    }
    return table;
}

}  // namespace

std::variant<PlayerData, std::string> PlayerDataFile::Parse(const std::string& text, const std::string& fileName) {
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fileName + ": not valid JSON";
    if (!doc.is_object()) return fileName + ": must hold an object with \"speed\", \"worker\" and \"coin\"";
    try {
        for (const auto& [key, value] : doc.items())
            if (key != "about" && key != "speed" && key != "worker" && key != "coin") Fail(key, "unknown table");
        PlayerData data;
        data.SpeedUpgradables = Table<speedUpgradable>(doc, "speed", "scale", [](speedUpgradable& r, const Json& row, const std::string& e) {
            r.scale = PositiveNumber(row, e, "scale");
        });
        data.WorkerUpgradables = Table<workerUpgradable>(doc, "worker", "workerCount", [](workerUpgradable& r, const Json& row, const std::string& e) {
            r.workerCount = WholeNumber(row, e, "workerCount", 1);
        });
        data.CoinUpgradables = Table<coinUpgradable>(doc, "coin", "coinCountForTenGrass", [](coinUpgradable& r, const Json& row, const std::string& e) {
            r.coinCountForTenGrass = WholeNumber(row, e, "coinCountForTenGrass", 1);
        });
        return data;
    } catch (const TableProblem& problem) {
        return fileName + ": " + problem.what();
    }
}

std::variant<PlayerData, std::string> PlayerDataFile::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Platform::Files::ReadText(file);
    if (!text) return file.string() + ": cannot be read";
    return Parse(*text, file.string());
}

}  // namespace CustomGame
