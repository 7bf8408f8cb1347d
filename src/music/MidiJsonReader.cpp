/*
 * Reads the JSON export of a MIDI file into a MidiJson, going from the document to its header,
 * tracks and notes. What the conversion to a game track needs is required; other fields may be
 * absent and then keep zero, false or empty values. A field that is present is still checked. The
 * first FieldError ends the reading, and ReadMidiJson turns it into the error line.
 */
#include "music/MidiJsonReader.h"

#include "music/JsonInput.h"
#include "platform/storage/Files.h"

namespace MusicTool::Scripts::Data {
namespace {

// Only an absent key gives 0; a negative or non-numeric value is an error, not a default.
float OptionalNonNegative(const Json& object, const std::string& path, const char* key) {
    const Json* v = OptionalMember(object, key);
    return v ? static_cast<float>(NonNegative(*v, FieldPath(path, key))) : 0.0f;
}

int OptionalInteger(const Json& object, const std::string& path, const char* key) {
    const Json* v = OptionalMember(object, key);
    return v ? Integer(*v, FieldPath(path, key)) : 0;
}

std::string OptionalText(const Json& object, const std::string& path, const char* key) {
    const Json* v = OptionalMember(object, key);
    return v ? Text(*v, FieldPath(path, key)) : std::string();
}

MidiNote ReadNote(const Json& json, const std::string& path) {
    // Called without a list of known keys, so extra fields in the export pass unnoticed.
    RequireObject(json, path);
    MidiNote n;
    n.midi = Integer(Member(json, path, "midi"), FieldPath(path, "midi"));
    // Checked while the path is still known, so the error can name "tracks[0].notes[3].midi". It
    // also means that ToGameTrack finds a name for every note read here.
    if (!MidiJson::Notes.count(n.midi)) throw FieldError(FieldPath(path, "midi"), MidiJson::UnnamedNote(n.midi));
    // NonNegative has already refused values beyond the float range, so the narrowing cannot
    // overflow.
    n.time = static_cast<float>(NonNegative(Member(json, path, "time"), FieldPath(path, "time")));
    n.duration = static_cast<float>(NonNegative(Member(json, path, "duration"), FieldPath(path, "duration")));
    n.velocity = static_cast<float>(Fraction(Member(json, path, "velocity"), FieldPath(path, "velocity")));
    // Not compared with the pitch, because the conversion takes the name from the table.
    n.name = OptionalText(json, path, "name");
    return n;
}

MidiJsonTrack ReadTrack(const Json& json, const std::string& path) {
    RequireObject(json, path);
    MidiJsonTrack t;
    // Required, because ToGameTrack uses it as the group's name and as the start of each line's
    // name: "Drums" with note 36 gives "Drums_C1".
    t.name = Text(Member(json, path, "name"), FieldPath(path, "name"));
    t.startTime = OptionalNonNegative(json, path, "startTime");
    t.duration = OptionalNonNegative(json, path, "duration");
    t.length = OptionalNonNegative(json, path, "length");
    t.id = OptionalInteger(json, path, "id");
    t.channelNumber = OptionalInteger(json, path, "channelNumber");
    if (const Json* p = OptionalMember(json, "isPercussion")) t.isPercussion = Boolean(*p, FieldPath(path, "isPercussion"));
    const std::string notesPath = FieldPath(path, "notes");
    // Must be present, but may be empty; the track then becomes a group without lines.
    const Json& notes = Array(Member(json, path, "notes"), notesPath);
    for (size_t n = 0; n < notes.size(); ++n) t.notes.push_back(ReadNote(notes[n], ItemPath(notesPath, n)));
    return t;
}

MidiJsonHeader ReadHeader(const Json& json, const std::string& path) {
    RequireObject(json, path);
    MidiJsonHeader h;
    h.PPQ = OptionalInteger(json, path, "PPQ");
    h.bpm = OptionalInteger(json, path, "bpm");
    h.name = OptionalText(json, path, "name");
    if (const Json* ts = OptionalMember(json, "timeSignature")) {
        const std::string tsPath = FieldPath(path, "timeSignature");
        // The array check sits in the loop condition, so it runs before the first item is read,
        // and a value of another kind is refused. [4, 4] gives two entries; their number is not
        // limited.
        for (size_t n = 0; n < Array(*ts, tsPath).size(); ++n) h.timeSignature.push_back(Integer((*ts)[n], ItemPath(tsPath, n)));
    }
    return h;
}

}  // namespace

bool ReadMidiJson(const std::string& text, const std::string& file, MidiJson& out, std::string& error) {
    try {
        const Json doc = ParseDocument(text);
        RequireObject(doc, "");
        MidiJson midi;
        midi.duration = static_cast<float>(NonNegative(Member(doc, "", "duration"), "duration"));
        midi.startTime = OptionalNonNegative(doc, "", "startTime");
        // Without a header the record keeps its defaults, and the file is still accepted.
        if (const Json* h = OptionalMember(doc, "header")) midi.header = ReadHeader(*h, "header");
        const Json& tracks = Array(Member(doc, "", "tracks"), "tracks");
        for (size_t t = 0; t < tracks.size(); ++t) midi.tracks.push_back(ReadTrack(tracks[t], ItemPath("tracks", t)));
        // Reached only when every track has been read, so a failed read leaves the caller's record
        // untouched.
        out = std::move(midi);
        return true;
    } catch (const FieldError& e) {
        error = file + ": " + (e.field.empty() ? e.problem : e.field + ": " + e.problem);
        return false;
    }
}

bool LoadMidiJson(const std::filesystem::path& file, MidiJson& out, std::string& error) {
    const auto text = Platform::Files::ReadText(file);
    if (!text) {
        // There is no field to name here, so the line holds just the file and the problem.
        error = file.string() + ": cannot be read";
        return false;
    }
    return ReadMidiJson(*text, file.string(), out, error);
}

}  // namespace MusicTool::Scripts::Data
