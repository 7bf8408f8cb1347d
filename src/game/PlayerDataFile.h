#pragma once
// Reads the three upgrade tables of the player data from their JSON asset. Every problem names the
// file and the entry ("worker[3].workerCount") and what is wrong with it.
#include <filesystem>
#include <string>
#include <variant>

#include "game/PlayerData.h"

namespace CustomGame {

class PlayerDataFile {
public:
    static constexpr const char* kAsset = "tables/upgrades.json";
    // The largest crew: each mover is a navigation agent, a cutter and its puppet, so a crew of
    // thousands would take the load minutes and gigabytes; 32 still runs at frame rate.
    static constexpr int kMaxWorkers = 32;

    // The tables, or the error message.
    static std::variant<PlayerData, std::string> Load(const std::filesystem::path& file);
    static std::variant<PlayerData, std::string> Parse(const std::string& text, const std::string& fileName);
};

}  // namespace CustomGame
