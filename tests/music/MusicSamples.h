#pragma once
// The authored sample: a MIDI export and the game track made of it.
#include <cstdlib>
#include <filesystem>

namespace MusicTool::Testing {

inline std::filesystem::path MusicAssets() {
    const char* assets = std::getenv("LC_ASSETS");
    return std::filesystem::path(assets ? assets : "assets") / "music";
}

}  // namespace MusicTool::Testing
