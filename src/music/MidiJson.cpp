/*
 * Turns the notes of a MIDI export into the markers of a game track. ToGameTrack converts each
 * note with ToTrackData and files it under a line for its pitch. The Notes table decides which
 * pitches can be converted; one outside it throws and ends the whole conversion.
 */
#include "music/MidiJson.h"

#include "music/ShortestDecimal.h"

namespace MusicTool::Scripts::Data {

// The base class is built before the member midi is set, so the message must use the parameter.
UnknownMidiNote::UnknownMidiNote(int midi_) : std::out_of_range("MIDI " + MidiJson::UnnamedNote(midi_)), midi(midi_) {}

// The range is written out here and has to change together with the Notes table.
std::string MidiJson::UnnamedNote(int midi) { return "note " + std::to_string(midi) + " has no name (only 36 to 46 have one)"; }

const std::map<int, std::string> MidiJson::Notes = {
    {36, "C1"},  {37, "C#1"}, {38, "D1"},  {39, "D#1"}, {40, "E1"},  {41, "F1"},
    {42, "F#1"}, {43, "G1"},  {44, "G#1"}, {45, "A1"},  {46, "A#1"},
};

bool MidiJson::FindMidiId(std::string_view note, int& id) {
    for (const auto& [number, name] : Notes) {
        if (name == note) {
            id = number;
            return true;
        }
    }
    id = 0;
    return false;
}

TrackMarkerData MidiNote::ToTrackData() const {
    const auto name = MidiJson::Notes.find(midi);
    if (name == MidiJson::Notes.end()) throw UnknownMidiNote(midi);
    TrackMarkerData m;
    m.position = ShortestDecimal(time);
    m.length = duration;
    m.midi = midi;
    // The name comes from the table, not from the note's own name, so it matches what
    // ReadGameTrack demands.
    m.note = name->second;
    m.data = "";
    m.velocity = velocity;
    return m;
}

GameTrack MidiJson::ToGameTrack() const {
    GameTrack game;
    game.name = "WorkingTitle";
    game.duration = ShortestDecimal(duration);
    game.data = "{}";
    for (const MidiJsonTrack& track : tracks) {
        TrackGroup group;
        group.name = track.name;
        std::map<int, size_t> lineOfPitch;
        for (const MidiNote& note : track.notes) {
            TrackMarkerData marker = note.ToTrackData();
            auto [line, isNew] = lineOfPitch.try_emplace(note.midi, group.trackList.size());
            if (isNew) group.trackList.push_back({track.name + "_" + marker.note, track.name, {}});
            group.trackList[line->second].markers.push_back(std::move(marker));
        }
        game.groups.push_back(std::move(group));
    }
    return game;
}

}  // namespace MusicTool::Scripts::Data
