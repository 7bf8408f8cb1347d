#pragma once
// Reads one level file and checks it: its JSON, every field's presence and type, known layers, a
// sell zone whose spawn point stands on walkable ground, ladders whose ends do too, and a grass grid
// that covers the ground and gives grass. Nothing is thrown: the result says what went wrong, as
// "<file>: <field>: <problem>".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/LevelDescription.h"

namespace CustomGame {

struct LevelFileResult {
    bool ok = false;
    std::string error;
    LevelDescription level;
};

class LevelFile {
public:
    // The most grid cells (one blade each at most) a level may have and still run at frame rate:
    // 256 × 256, well above the largest authored level (200 × 200). A million blades take a
    // gigabyte and over a second a frame.
    static constexpr int kMaxGridCells = 1 << 16;

    static LevelFileResult Load(const std::filesystem::path& file);
    // `fileName` is how messages name the file.
    static LevelFileResult Parse(std::string_view text, std::string_view fileName);
    // The "*.json" files of a folder, by name.
    static std::vector<std::filesystem::path> ListFolder(const std::filesystem::path& folder);
};

}  // namespace CustomGame
