/*
 * Converts a GameTrack to JSON text and back, down through groups, lines and markers. Writing
 * copies the records without checking them; reading passes the values through the checkers of
 * JsonInput, which throw a FieldError at the first problem. ReadGameTrack catches it and turns it
 * into the error line. The group's name and the track's duration travel down the read calls,
 * because lines and markers are checked against them.
 */
#include "music/GameTrackJson.h"

#include "music/JsonInput.h"
#include "music/MidiJson.h"
#include "music/ShortestDecimal.h"
#include "platform/storage/Files.h"

namespace MusicTool::Scripts::Data {
namespace {

// The ordered Json type keeps keys in the order they are first set, so these assignments fix the
// field order in the file.
Json MarkerJson(const TrackMarkerData& m) {
    Json j;
    j["id"] = m.id;
    j["midi"] = m.midi;
    j["note"] = m.note;
    j["position"] = m.position;
    // Widening the float directly would write 0.1 as 0.10000000149011612. The position is already
    // a double and needs no such step.
    j["length"] = ShortestDecimal(m.length);
    j["data"] = m.data;
    j["velocity"] = ShortestDecimal(m.velocity);
    return j;
}

TrackMarkerData ReadMarker(const Json& json, const std::string& path, double duration) {
    // Runs before the members are read, so an unknown key is reported ahead of a missing one.
    RequireObject(json, path, {"id", "midi", "note", "position", "length", "data", "velocity"});
    TrackMarkerData m;
    m.id = Integer(Member(json, path, "id"), FieldPath(path, "id"));
    m.midi = Integer(Member(json, path, "midi"), FieldPath(path, "midi"));
    // The number decides and the name must agree: 36 needs the note "C1", while 47 fails on "midi"
    // whatever its note says.
    const auto name = MidiJson::Notes.find(m.midi);
    if (name == MidiJson::Notes.end()) throw FieldError(FieldPath(path, "midi"), MidiJson::UnnamedNote(m.midi));
    m.note = Text(Member(json, path, "note"), FieldPath(path, "note"));
    if (m.note != name->second)
        throw FieldError(FieldPath(path, "note"),
                         "\"" + m.note + "\" is not the name of note " + std::to_string(m.midi) + " (\"" + name->second + "\")");
    const std::string positionPath = FieldPath(path, "position");
    m.position = NonNegative(Member(json, path, "position"), positionPath);
    // A marker exactly at the end passes: with a duration of 10, position 10 is accepted and 10.5
    // refused.
    if (m.position > duration) throw FieldError(positionPath, "lies after the end of the track");
    m.length = static_cast<float>(NonNegative(Member(json, path, "length"), FieldPath(path, "length")));
    m.data = Text(Member(json, path, "data"), FieldPath(path, "data"));
    m.velocity = static_cast<float>(Fraction(Member(json, path, "velocity"), FieldPath(path, "velocity")));
    return m;
}

TrackLine ReadLine(const Json& json, const std::string& path, const std::string& group, double duration) {
    RequireObject(json, path, {"name", "groupName", "markers"});
    TrackLine line;
    line.name = Text(Member(json, path, "name"), FieldPath(path, "name"));
    line.groupName = Text(Member(json, path, "groupName"), FieldPath(path, "groupName"));
    // The group's name is stored again in each line, so renaming a group in the file means
    // changing its lines too.
    if (line.groupName != group)
        throw FieldError(FieldPath(path, "groupName"), "\"" + line.groupName + "\" is not its group's name \"" + group + "\"");
    const std::string markersPath = FieldPath(path, "markers");
    const Json& markers = Array(Member(json, path, "markers"), markersPath);
    for (size_t n = 0; n < markers.size(); ++n)
        line.markers.push_back(ReadMarker(markers[n], ItemPath(markersPath, n), duration));
    return line;
}

TrackGroup ReadGroup(const Json& json, const std::string& path, double duration) {
    RequireObject(json, path, {"name", "trackList"});
    TrackGroup group;
    group.name = Text(Member(json, path, "name"), FieldPath(path, "name"));
    const std::string linesPath = FieldPath(path, "trackList");
    const Json& lines = Array(Member(json, path, "trackList"), linesPath);
    for (size_t n = 0; n < lines.size(); ++n)
        group.trackList.push_back(ReadLine(lines[n], ItemPath(linesPath, n), group.name, duration));
    return group;
}

}  // namespace

std::string WriteGameTrack(const GameTrack& track) {
    Json doc;
    doc["name"] = track.name;
    doc["duration"] = track.duration;
    doc["data"] = track.data;
    // Set even when no group follows: without it the key would be absent and ReadGameTrack would
    // refuse the text as missing a field. The same goes for "trackList" and "markers" below.
    doc["groups"] = Json::array();
    for (const TrackGroup& g : track.groups) {
        Json group;
        group["name"] = g.name;
        group["trackList"] = Json::array();
        for (const TrackLine& l : g.trackList) {
            Json line;
            line["name"] = l.name;
            line["groupName"] = l.groupName;
            line["markers"] = Json::array();
            for (const TrackMarkerData& m : l.markers) line["markers"].push_back(MarkerJson(m));
            group["trackList"].push_back(std::move(line));
        }
        doc["groups"].push_back(std::move(group));
    }
    // The texts in the track must be valid UTF-8, or dump throws.
    return doc.dump(2) + "\n";
}

bool ReadGameTrack(const std::string& text, const std::string& file, GameTrack& out, std::string& error) {
    try {
        const Json doc = ParseDocument(text);
        RequireObject(doc, "", {"name", "duration", "data", "groups"});
        GameTrack track;
        track.name = Text(Member(doc, "", "name"), "name");
        // Read before the groups, since each marker's position is compared with it.
        track.duration = NonNegative(Member(doc, "", "duration"), "duration");
        track.data = Text(Member(doc, "", "data"), "data");
        const Json& groups = Array(Member(doc, "", "groups"), "groups");
        for (size_t n = 0; n < groups.size(); ++n)
            track.groups.push_back(ReadGroup(groups[n], ItemPath("groups", n), track.duration));
        // Assigned only after the whole document has passed, so a failure leaves the caller's
        // track as it was.
        out = std::move(track);
        return true;
    } catch (const FieldError& e) {
        // The field is empty when the text could not be parsed; the problem then follows the file
        // name directly, without a stray ": ".
        error = file + ": " + (e.field.empty() ? e.problem : e.field + ": " + e.problem);
        return false;
    }
}

bool LoadGameTrack(const std::filesystem::path& file, GameTrack& out, std::string& error) {
    const auto text = Platform::Files::ReadText(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return false;
    }
    return ReadGameTrack(*text, file.string(), out, error);
}

}  // namespace MusicTool::Scripts::Data
