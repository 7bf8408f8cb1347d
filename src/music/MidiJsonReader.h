#pragma once
// Reads a MIDI file's JSON export into the MIDI records. Every value is checked; the first
// problem is one line "<file>: <field>: <problem>". Fields the records do not hold are ignored
// (exports carry more than a game track needs).
#include <filesystem>
#include <string>

#include "music/MidiJson.h"

namespace MusicTool::Scripts::Data {

// Fills `out` from `text`; false and `error` when the text is not a usable MIDI export. A note
// without a name in MidiJson::Notes is refused here, naming its field.
bool ReadMidiJson(const std::string& text, const std::string& file, MidiJson& out, std::string& error);
bool LoadMidiJson(const std::filesystem::path& file, MidiJson& out, std::string& error);

}  // namespace MusicTool::Scripts::Data
