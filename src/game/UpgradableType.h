#pragma once
// The three upgrades the crew buys with coins; the values index the upgrade tables and reach storage.
namespace CustomGame {

enum class UpgradableType { Coin = 0, Speed = 1, Worker = 2 };

// One row per upgrade level: the price of reaching it and what the level gives.
struct speedUpgradable {
    int upgradeCost = 0;
    float scale = 1;  // size factor of every mover's cutter
};

struct workerUpgradable {
    int upgradeCost = 0;
    int workerCount = 1;  // movers at this level, the main mover included
};

struct coinUpgradable {
    int upgradeCost = 0;
    int coinCountForTenGrass = 1;
};

}  // namespace CustomGame
