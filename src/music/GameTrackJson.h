#pragma once
// The game-track file: the track, its groups, lines and markers as JSON objects under their
// field names. Reading checks every field; the first problem is one line
// "<file>: <field>: <problem>".
#include <filesystem>
#include <string>

#include "music/GameTrack.h"

namespace MusicTool::Scripts::Data {

// Two-space indented JSON, fields in record order, ending with a newline.
std::string WriteGameTrack(const GameTrack& track);

// False and `error` when a field is missing, unknown, of the wrong type or out of range: a
// marker outside the track's duration, a note number without a name or a note name that is not
// its number's, a line whose group name is not its group's.
bool ReadGameTrack(const std::string& text, const std::string& file, GameTrack& out, std::string& error);
bool LoadGameTrack(const std::filesystem::path& file, GameTrack& out, std::string& error);

}  // namespace MusicTool::Scripts::Data
