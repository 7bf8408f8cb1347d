// The two files: the MIDI export read with every field checked, and the game-track file written
// and read back; every refusal is one line naming the file and the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "music/GameTrackJson.h"
#include "music/MidiJsonReader.h"
#include "music/MusicSamples.h"
#include "platform/storage/Files.h"

namespace MusicTool::Scripts::Data {
namespace {

using Json = nlohmann::ordered_json;
using Testing::MusicAssets;

// A failed read is reported but does not stop the test: the caller goes on with an empty text,
// which then fails its comparison or its parsing.
std::string Read(const std::string& name) {
    const auto text = Platform::Files::ReadText(MusicAssets() / name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

TEST(TrackFilesTest, TheSampleTrackIsTheConversionOfTheSampleExport) {
    MidiJson midi;
    std::string error;
    ASSERT_TRUE(LoadMidiJson(MusicAssets() / "sample.midi.json", midi, error)) << error;
    EXPECT_EQ(midi.header.bpm, 120);
    EXPECT_EQ(midi.header.timeSignature, (std::vector<int>{4, 4}));
    const std::string written = WriteGameTrack(midi.ToGameTrack());
    // The comparison is of the whole text, so the writer's key order, spacing and number format
    // count as well. A change to any of them needs a new sample file.
    EXPECT_EQ(written, Read("sample.track.json"));

    GameTrack track;
    ASSERT_TRUE(ReadGameTrack(written, "sample.track.json", track, error)) << error;
    // Writing what was read must give the same text again, so reading may neither lose a field nor
    // change the precision of a number.
    EXPECT_EQ(WriteGameTrack(track), written);
    EXPECT_EQ(track.groups.size(), 2u);
    EXPECT_EQ(track.groups[1].trackList[0].name, "Toms_F1");
}

// One change to a valid document and the refusal it must cause. Since null stands for removal, the
// table cannot express a field that is present with the value null.
struct Damage {
    const char* pointer;  // JSON pointer of the field changed; "" for the whole text
    Json value;           // null: the field is removed
    const char* error;    // after "<file>: "
};

TEST(TrackFilesTest, ADamagedGameTrackIsRefusedNamingTheField) {
    const Json sample = Json::parse(Read("sample.track.json"));
    // Each row breaks one rule of an otherwise valid track. Some values are fine on their own and
    // clash with their surroundings: "C1" is a known name, but the marker's pitch is 42, and
    // "Toms" is a real group, but not the one holding this line.
    const Damage cases[] = {
        {"/groups/0/trackList/1/markers/2/midi", 47,
         "groups[0].trackList[1].markers[2].midi: note 47 has no name (only 36 to 46 have one)"},
        {"/groups/0/trackList/1/markers/2/position", nullptr, "groups[0].trackList[1].markers[2].position: is missing"},
        {"/groups/0/trackList/1/markers/2/position", "0.5", "groups[0].trackList[1].markers[2].position: must be a number"},
        {"/groups/0/trackList/1/markers/2/position", 9.5,
         "groups[0].trackList[1].markers[2].position: lies after the end of the track"},
        {"/groups/0/trackList/1/markers/2/length", -1, "groups[0].trackList[1].markers[2].length: must not be negative (is -1)"},
        {"/groups/0/trackList/1/markers/2/note", "C1",
         "groups[0].trackList[1].markers[2].note: \"C1\" is not the name of note 42 (\"F#1\")"},
        {"/groups/0/trackList/1/markers/2/velocity", 3,
         "groups[0].trackList[1].markers[2].velocity: must lie between 0 and 1 (is 3)"},
        {"/groups/0/trackList/1/markers/2/id", 1.5, "groups[0].trackList[1].markers[2].id: must be a whole number"},
        {"/groups/0/trackList/1/markers/2/colour", "red", "groups[0].trackList[1].markers[2].colour: is not a known field"},
        {"/groups/0/trackList/1/groupName", "Toms",
         "groups[0].trackList[1].groupName: \"Toms\" is not its group's name \"Drums\""},
        {"/groups/1/trackList", Json::object(), "groups[1].trackList: must be an array"},
        {"/data", 3, "data: must be a text"},
        {"/groups", nullptr, "groups: is missing"},
    };
    for (const Damage& d : cases) {
        // Each case starts from a fresh copy. Otherwise an earlier damage would stay in the
        // document and could be reported in place of the current one.
        Json damaged = sample;
        // Erasing goes through the parent: for ".../2/position" the parent is marker 2 and the key
        // is "position". In the other branch operator[] creates a key that does not exist yet,
        // which is how the unknown field "colour" gets in.
        if (d.value.is_null())
            damaged.at(Json::json_pointer(d.pointer).parent_pointer()).erase(Json::json_pointer(d.pointer).back());
        else damaged[Json::json_pointer(d.pointer)] = d.value;
        GameTrack track;
        std::string error;
        EXPECT_FALSE(ReadGameTrack(damaged.dump(), "damaged.json", track, error)) << d.pointer;
        EXPECT_EQ(error, std::string("damaged.json: ") + d.error);
    }
    GameTrack track;
    std::string error;
    EXPECT_FALSE(ReadGameTrack("{\"name\": ", "cut.json", track, error));
    // The text is nine characters long, so the parser meets the end of input at column 10. Only
    // the start of the message is compared, because the rest is the JSON library's wording.
    EXPECT_EQ(error.rfind("cut.json: parse error at line 1, column 10", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
    // Here the error carries the full path, while the readers that take a text use whatever name
    // they are given.
    EXPECT_FALSE(LoadGameTrack(MusicAssets() / "missing.json", track, error));
    EXPECT_EQ(error, (MusicAssets() / "missing.json").string() + ": cannot be read");
}

TEST(TrackFilesTest, ABadMidiExportIsRefusedNamingTheField) {
    const Json sample = Json::parse(Read("sample.midi.json"));
    // The same scheme for the MIDI export. A number in a pointer addresses an array element, so
    // "/header/timeSignature/1" replaces the second entry, and the reader must report it with its
    // index. The value 1 is not accepted as a boolean, nor the text "4" as a number.
    const Damage cases[] = {
        {"/tracks/0/notes/3/midi", 47, "tracks[0].notes[3].midi: note 47 has no name (only 36 to 46 have one)"},
        {"/tracks/0/notes/3/time", -0.5, "tracks[0].notes[3].time: must not be negative (is -0.5)"},
        {"/tracks/0/notes/3/velocity", nullptr, "tracks[0].notes[3].velocity: is missing"},
        {"/tracks/1/name", nullptr, "tracks[1].name: is missing"},
        {"/tracks/1/notes", "none", "tracks[1].notes: must be an array"},
        {"/tracks/1/isPercussion", 1, "tracks[1].isPercussion: must be true or false"},
        {"/header/timeSignature/1", "4", "header.timeSignature[1]: must be a whole number"},
        {"/duration", nullptr, "duration: is missing"},
        {"/tracks/0/notes/0", 36, "tracks[0].notes[0]: must be an object"},
    };
    for (const Damage& d : cases) {
        Json damaged = sample;
        if (d.value.is_null())
            damaged.at(Json::json_pointer(d.pointer).parent_pointer()).erase(Json::json_pointer(d.pointer).back());
        else damaged[Json::json_pointer(d.pointer)] = d.value;
        MidiJson midi;
        std::string error;
        EXPECT_FALSE(ReadMidiJson(damaged.dump(), "bad.json", midi, error)) << d.pointer;
        EXPECT_EQ(error, std::string("bad.json: ") + d.error);
    }
    MidiJson midi;
    std::string error;
    // Valid JSON with the wrong root type. No field can be named for it, so the message says
    // "(document)" instead.
    EXPECT_FALSE(ReadMidiJson("[1, 2]", "list.json", midi, error));
    EXPECT_EQ(error, "list.json: (document): must be an object");
}

// Found by fuzzing: the JSON library throws more than parse errors, and each must become the
// reader's one line rather than end the tool.
TEST(TrackFilesTest, ANumberPastTheDoubleRangeIsRefusedByBothReaders) {
    // Well-formed JSON, but a double ends near 1.8e308, so the library throws an out-of-range
    // error and not a parse error. It happens while parsing, before any field is checked, so the
    // missing fields go unreported and one text serves both readers.
    const std::string text = "{\"duration\": 1e808}";
    std::string error;
    MidiJson midi;
    EXPECT_FALSE(ReadMidiJson(text, "huge.midi.json", midi, error));
    EXPECT_EQ(error, "huge.midi.json: number overflow parsing '1e808'");
    GameTrack track;
    EXPECT_FALSE(ReadGameTrack(text, "huge.track.json", track, error));
    EXPECT_EQ(error, "huge.track.json: number overflow parsing '1e808'");
}

}  // namespace
}  // namespace MusicTool::Scripts::Data
