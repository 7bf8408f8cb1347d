#pragma once
// The files the game keeps in its data directory. A file the run writes for the player (a replay
// record, a screenshot) must never land on one of them: it would destroy saved progress or events.
#include <filesystem>
#include <string>
#include <string_view>

namespace LawnCrew {

inline constexpr std::string_view kPreferencesFileName = "preferences.json";

// What is wrong with writing `file` (named on the command line by `option`) when the data
// directory is `dataDir`, or "".
std::string DataFileClash(std::string_view option, const std::filesystem::path& file, const std::filesystem::path& dataDir);

}  // namespace LawnCrew
