// The upgrade table: a table it accepts stays within the bounds the game runs at.
#include "FuzzInput.h"
#include "game/PlayerDataFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = CustomGame::PlayerDataFile::Parse(std::string(Fuzz::Text(data, size)), "upgrades.json");
    if (const auto* table = std::get_if<CustomGame::PlayerData>(&read))
        for (const auto& row : table->WorkerUpgradables)
            if (row.workerCount < 1 || row.workerCount > CustomGame::PlayerDataFile::kMaxWorkers) __builtin_trap();
    return 0;
}
