/*
 * Keeps a saved and a working set of upgrade levels and uses the working ones as row indexes into
 * the upgrade tables. The tables have to be filled before Init, which bounds the stored levels by
 * their sizes; Reset then copies saved to working. Values and prices follow the working levels,
 * upgradeLevel raises them, and saveLevelUpgrade stores them and refreshes the saved set. A Reset
 * without a save before it drops the purchases made since.
 */
#include "game/PlayerData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/InfoGamestat.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "platform/log/Log.h"
#include "platform/storage/Preferences.h"

namespace CustomGame {

namespace {

// A stored level names a row of its table; anything else (an edited or older store) is refused.
int StoredLevel(std::string_view key, size_t rows) {
    const int stored = Platform::Preferences::Current().GetInt(key, 0);
    // With 5 rows the last level is 4, so a stored 7 becomes 4 and a stored -1 becomes 0. An empty
    // table also gives 0, which RowAt refuses later.
    const int last = rows > 0 ? static_cast<int>(rows) - 1 : 0;
    if (stored >= 0 && stored <= last) return stored;
    Platform::Log::Error("[PlayerData] preferences: \"" + std::string(key) + "\" = " + std::to_string(stored) +
                         " is outside the upgrade table (0.." + std::to_string(last) + ")");
    return std::clamp(stored, 0, last);
}

template <class Row>
const Row& RowAt(const std::vector<Row>& table, int level, const char* name) {
    // The sign is tested first: cast to size_t, a negative level would turn into a huge index.
    if (level < 0 || static_cast<size_t>(level) >= table.size())
        throw std::out_of_range(std::string("[PlayerData] no row ") + std::to_string(level) + " in " + name);
    return table[static_cast<size_t>(level)];
}

}  // namespace

void PlayerData::Init() {
    CoinLevel = StoredLevel(kKeyCoinLevel, CoinUpgradables.size());
    WorkerLevel = StoredLevel(kKeyWorkerLevel, WorkerUpgradables.size());
    SpeedLevel = StoredLevel(kKeySpeedLevel, SpeedUpgradables.size());
}

void PlayerData::Reset() {
    tempCoinLevel = CoinLevel;
    tempWorkerLevel = WorkerLevel;
    tempSpeedLevel = SpeedLevel;
}

float PlayerData::getScaleAtCurrentLevel() const { return RowAt(SpeedUpgradables, tempSpeedLevel, "SpeedUpgradables").scale; }

int PlayerData::getWorkerAtCurrentLevel() const {
    return RowAt(WorkerUpgradables, tempWorkerLevel, "WorkerUpgradables").workerCount;
}

int PlayerData::getCoinTradeValueAtCurrentLevel() const {
    return RowAt(CoinUpgradables, tempCoinLevel, "CoinUpgradables").coinCountForTenGrass;
}

int PlayerData::getLevelByType(UpgradableType type) const {
    switch (type) {
        case UpgradableType::Coin: return tempCoinLevel;
        case UpgradableType::Speed: return tempSpeedLevel;
        case UpgradableType::Worker: return tempWorkerLevel;
    }
    throw std::out_of_range("type");
}

size_t PlayerData::TableSize(UpgradableType type) const {
    switch (type) {
        case UpgradableType::Coin: return CoinUpgradables.size();
        case UpgradableType::Speed: return SpeedUpgradables.size();
        case UpgradableType::Worker: return WorkerUpgradables.size();
    }
    throw std::out_of_range("type");
}

bool PlayerData::hasReachmMaxLevelOfType(UpgradableType type) const {
    // With 5 rows this turns true at level 4, since 4 > 3. The size is cast to int before the
    // subtraction so that an empty table gives -2 and counts as maxed instead of wrapping round.
    return getLevelByType(type) > static_cast<int>(TableSize(type)) - 2;
}

float PlayerData::getCostByType(UpgradableType type) const {
    // A row holds the price of reaching it, so the next row is read. At the last row there is none
    // and RowAt throws; callers ask hasReachmMaxLevelOfType first.
    const int next = getLevelByType(type) + 1;
    switch (type) {
        case UpgradableType::Coin: return static_cast<float>(RowAt(CoinUpgradables, next, "CoinUpgradables").upgradeCost);
        case UpgradableType::Speed: return static_cast<float>(RowAt(SpeedUpgradables, next, "SpeedUpgradables").upgradeCost);
        case UpgradableType::Worker: return static_cast<float>(RowAt(WorkerUpgradables, next, "WorkerUpgradables").upgradeCost);
    }
    throw std::out_of_range("type");
}

void PlayerData::upgradeLevel(UpgradableType upgradableType) {
    // Read before anything changes: a missing next row throws here, with the balance and the level
    // still untouched.
    const int price = static_cast<int>(getCostByType(upgradableType));
    Core::InfoGamestat::AddToValuePersistent(Core::EnumGamestatTypeStd::SoftCurrency, static_cast<float>(-price));
    switch (upgradableType) {
        case UpgradableType::Worker: {
            // Raised before the spawn, because getWorkerAtCurrentLevel reads this level and the
            // crew is handed the new row's whole workerCount.
            ++tempWorkerLevel;
            GameManager* gm = GameManager::Instance();
            if (Character* crew = gm ? gm->character.Get() : nullptr) crew->spawnNewCharacter(getWorkerAtCurrentLevel());
            break;
        }
        case UpgradableType::Speed: ++tempSpeedLevel; break;
        case UpgradableType::Coin: ++tempCoinLevel; break;
    }
}

void PlayerData::saveLevelUpgrade() {
    Platform::Log::Info(kMsgSaving);
    Platform::Preferences& prefs = Platform::Preferences::Current();
    prefs.SetInt(kKeyCoinLevel, tempCoinLevel);
    prefs.SetInt(kKeyWorkerLevel, tempWorkerLevel);
    prefs.SetInt(kKeySpeedLevel, tempSpeedLevel);
    // Reading back brings the saved levels in line with the working ones, so the next Reset keeps
    // the purchases.
    Init();
}

}  // namespace CustomGame
