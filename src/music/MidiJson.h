#pragma once
// A MIDI file as its JSON export gives it, and its conversion into a game track.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "music/GameTrack.h"

namespace MusicTool::Scripts::Data {

// A note number outside the note-name table.
class UnknownMidiNote : public std::out_of_range {
public:
    explicit UnknownMidiNote(int midi_);
    int midi;
};

struct MidiNote {
    float duration = 0;  // seconds
    int midi = 0;        // MIDI note number
    std::string name;
    float time = 0;  // seconds from the start
    float velocity = 0;

    // The note as a marker; throws UnknownMidiNote for a number without a name.
    TrackMarkerData ToTrackData() const;
};

struct MidiJsonHeader {
    int PPQ = 0;  // ticks per quarter note
    int bpm = 0;
    std::string name;
    std::vector<int> timeSignature;
};

struct MidiJsonTrack {
    float startTime = 0;
    int id = 0;
    int channelNumber = 0;
    float duration = 0;
    bool isPercussion = false;
    float length = 0;
    std::string name;
    std::vector<MidiNote> notes;
};

struct MidiJson {
    float duration = 0;  // seconds
    float startTime = 0;
    MidiJsonHeader header;
    std::vector<MidiJsonTrack> tracks;

    // The names of the drum-pad notes 36 to 46, the only notes a game track holds.
    static const std::map<int, std::string> Notes;

    // "note 47 has no name (…)": the problem with a number outside the table.
    static std::string UnnamedNote(int midi);

    // True and the first note number named `note`; false and 0 when no name matches.
    static bool FindMidiId(std::string_view note, int& id);

    // A track named "WorkingTitle": a group per MIDI track, in order, whose lines hold the notes
    // of one pitch each, in the order the pitches first appear. Throws UnknownMidiNote.
    GameTrack ToGameTrack() const;
};

}  // namespace MusicTool::Scripts::Data
