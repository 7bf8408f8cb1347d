// MIDI records into a game track: groups per track, a line per pitch in order of first
// appearance, the note-name table and its refusals.
#include <gtest/gtest.h>

#include "music/MidiJson.h"

namespace MusicTool::Scripts::Data {
namespace {

// Builds a note lasting 0.1 s with an empty note name. The markers checked below still carry names
// such as "C1", so the conversion must take the name from the pitch number and not from this
// field.
MidiNote Note(float time, int midi, float velocity = 0.5f) { return {0.1f, midi, "", time, velocity}; }

TEST(MidiJsonTest, NoteNamesAreExactlyTheElevenDrumPads) {
    const std::map<int, std::string> expected = {{36, "C1"},  {37, "C#1"}, {38, "D1"},  {39, "D#1"}, {40, "E1"}, {41, "F1"},
                                                 {42, "F#1"}, {43, "G1"},  {44, "G#1"}, {45, "A1"},  {46, "A#1"}};
    EXPECT_EQ(MidiJson::Notes, expected);
    struct Case {
        const char* note;
        bool found;
        int id;
    } cases[] = {
        {"G1", true, 43}, {"C1", true, 36}, {"A#1", true, 46}, {"B1", false, 0}, {"c1", false, 0}, {"", false, 0},
    };
    for (const Case& c : cases) {
        // Starts at a value that no case expects, so the misses prove that FindMidiId writes 0
        // into the id instead of leaving it untouched.
        int id = -5;
        EXPECT_EQ(MidiJson::FindMidiId(c.note, id), c.found) << c.note;
        EXPECT_EQ(id, c.id) << c.note;
    }
}

TEST(MidiJsonTest, ATrackBecomesAGroupWithALinePerPitchInOrderOfFirstAppearance) {
    MidiJson midi;
    midi.duration = 2.5f;
    // Pitches 36, 38, 36 must give two lines: the first with the markers at 0.0 and 1.0, the
    // second with the one at 0.5.
    midi.tracks.push_back({0, 0, 9, 2, true, 3, "Drums", {Note(0.0f, 36, 0.9f), Note(0.5f, 38), Note(1.0f, 36, 0.7f)}});
    midi.tracks.push_back({0, 1, 9, 2, true, 1, "Bells", {Note(0.1f, 46)}});
    const GameTrack game = midi.ToGameTrack();
    EXPECT_EQ(game.name, "WorkingTitle");
    EXPECT_EQ(game.duration, 2.5);
    EXPECT_EQ(game.data, "{}");
    ASSERT_EQ(game.groups.size(), 2u);
    const TrackGroup& drums = game.groups[0];
    EXPECT_EQ(drums.name, "Drums");
    ASSERT_EQ(drums.trackList.size(), 2u);
    EXPECT_EQ(drums.trackList[0].name, "Drums_C1");
    EXPECT_EQ(drums.trackList[0].groupName, "Drums");
    EXPECT_EQ(drums.trackList[1].name, "Drums_D1");
    ASSERT_EQ(drums.trackList[0].markers.size(), 2u);
    ASSERT_EQ(drums.trackList[1].markers.size(), 1u);
    const TrackMarkerData& second = drums.trackList[0].markers[1];
    // The second marker of a line also has id 0, so ids neither number the markers nor tell them
    // apart.
    EXPECT_EQ(second.id, 0);
    EXPECT_EQ(second.midi, 36);
    EXPECT_EQ(second.note, "C1");
    EXPECT_EQ(second.position, 1.0);
    EXPECT_EQ(second.length, 0.1f);
    EXPECT_EQ(second.data, "");
    EXPECT_EQ(second.velocity, 0.7f);
    EXPECT_EQ(drums.trackList[1].markers[0].position, 0.5);
    ASSERT_EQ(game.groups[1].trackList.size(), 1u);
    EXPECT_EQ(game.groups[1].trackList[0].name, "Bells_A#1");
    // A float time keeps its written decimal as the marker's position.
    EXPECT_EQ(game.groups[1].trackList[0].markers[0].position, 0.1);
}

TEST(MidiJsonTest, ANoteWithoutANameFailsTheConversion) {
    // 47 and 35 are the nearest pitches outside the named range 36 to 46. 0 is also the id that
    // FindMidiId leaves on a miss, and it must not pass as a note.
    for (int midi : {47, 35, 0}) {
        MidiJson json;
        // The first note is valid, so one unnamed pitch later in the track is enough to fail the
        // whole conversion.
        json.tracks.push_back({0, 0, 9, 2, true, 2, "Drums", {Note(0, 36), Note(0.5f, midi)}});
        try {
            json.ToGameTrack();
            // Reached when nothing was thrown. An exception of another type passes the handler
            // below and fails the test through gtest.
            ADD_FAILURE() << "note " << midi << " was converted";
        } catch (const UnknownMidiNote& e) {
            EXPECT_EQ(e.midi, midi);
            EXPECT_EQ(std::string(e.what()), "MIDI note " + std::to_string(midi) + " has no name (only 36 to 46 have one)");
        }
    }
    // A marker made by hand starts with the construction defaults.
    const TrackMarkerData fresh;
    EXPECT_EQ(fresh.note, "None");
    EXPECT_EQ(fresh.data, "{}");
    EXPECT_EQ(fresh.velocity, 1);
}

}  // namespace
}  // namespace MusicTool::Scripts::Data
