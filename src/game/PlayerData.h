#pragma once
// The crew's upgrade tables and levels: the saved level of each kind, read from the preferences
// store, and a working level that purchases raise at once and that is stored only when a level is
// completed. The shop and the purchases themselves come with the shop.
#include <string_view>
#include <vector>

#include "game/UpgradableType.h"

namespace CustomGame {

class PlayerData {
public:
    static constexpr std::string_view kKeyCoinLevel = "CoinLevel";
    static constexpr std::string_view kKeyWorkerLevel = "WorkerLevel";
    static constexpr std::string_view kKeySpeedLevel = "SpeedLevel";
    static constexpr const char* kMsgSaving = "Saving player date upgrade";

    int SpeedLevel = 0;
    int SpeedLevelMax = 10;
    std::vector<speedUpgradable> SpeedUpgradables;
    int tempSpeedLevel = 0;
    int WorkerLevel = 0;
    int WorkerLevelMax = 10;
    std::vector<workerUpgradable> WorkerUpgradables;
    int CoinLevel = 0;
    int CoinLevelMax = 10;
    int tempCoinLevel = 0;
    std::vector<coinUpgradable> CoinUpgradables;
    int tempWorkerLevel = 0;

    // Saved levels from the preferences store (0 when absent). A stored level outside its table
    // is an error and is brought back to the nearest row.
    void Init();
    // Working levels back to the saved ones.
    void Reset();
    float getScaleAtCurrentLevel() const;
    int getWorkerAtCurrentLevel() const;
    int getCoinTradeValueAtCurrentLevel() const;
    // Fails with std::out_of_range naming "type" outside the enumeration.
    int getLevelByType(UpgradableType type) const;
    // True at the table's last row.
    bool hasReachmMaxLevelOfType(UpgradableType type) const;
    // The price of the row after the working level.
    float getCostByType(UpgradableType type) const;
    // Takes the price from the persistent coin balance (the cards only offer what it covers) and
    // raises the working level; a worker level spawns its movers at once.
    void upgradeLevel(UpgradableType upgradableType);
    // Stores the working levels (coin, worker, speed), then reads them back.
    void saveLevelUpgrade();

private:
    size_t TableSize(UpgradableType type) const;
};

}  // namespace CustomGame
