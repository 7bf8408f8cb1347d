// The music-track program: converts the sample export into the sample track, checks tracks,
// and refuses bad input and bad command lines with one line and exit code 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/storage/Files.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace LawnCrew::MusicTrack {
namespace {

using Platform::Testing::RunProgram;

// Both paths come from macros that the build has to define, so the tests run the built program as
// a separate process and share no code with it.
const std::string kTool = LC_MUSIC_TRACK_EXE;
const std::string kMusic = LC_MUSIC_DIR;

// Keeps a path with spaces in one piece on the shell command line. Nothing is escaped, so s must
// not contain a single quote itself.
std::string Quoted(const std::string& s) { return "'" + s + "'"; }

// Standard error only, standard output dropped.
Platform::Testing::ProgramRun Errors(const std::string& args) { return RunProgram(kTool + " " + args + " 2>&1 >/dev/null"); }

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(MusicTrackToolTest, ConvertsTheSampleAndChecksTheResult) {
    Platform::Testing::TempFolder dir;
    const std::string out = (dir / "track.json").string();
    // The fallback "?" differs from the "" used when reading the output below, so two unreadable
    // files cannot pass as equal.
    const std::string sampleTrack = Platform::Files::ReadText(kMusic + "/sample.track.json").value_or("?");

    EXPECT_EQ(RunProgram(kTool + " " + Quoted(kMusic + "/sample.midi.json") + " -o " + Quoted(out)).exitCode, 0);
    EXPECT_EQ(Platform::Files::ReadText(out).value_or(""), sampleTrack);
    // Without -o the same text has to arrive on standard output.
    const auto toStdout = RunProgram(kTool + " " + Quoted(kMusic + "/sample.midi.json"));
    EXPECT_EQ(toStdout.exitCode, 0);
    EXPECT_EQ(toStdout.out, sampleTrack);

    // Checks the file written by the first run above, so this step has to stay after it.
    const auto check = RunProgram(kTool + " --check " + Quoted(out));
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.out, out + ": a game track of 2 groups, 6 lines and 29 markers over 4 s\n");
}

TEST(MusicTrackToolTest, CheckRefusesADamagedCopyNamingTheField) {
    Platform::Testing::TempFolder dir;
    std::string text = Platform::Files::ReadText(kMusic + "/sample.track.json").value_or("");
    // The first marker of the second group's first line (the toms' F1) becomes note 47.
    const size_t toms = text.find("\"Toms_F1\"");
    ASSERT_NE(toms, std::string::npos);
    // The search starts at the toms' line, so an equal note in an earlier line of the file is left
    // alone.
    const size_t midi = text.find("\"midi\": 41", toms);
    ASSERT_NE(midi, std::string::npos);
    // 10 is the length of the text found, quotes, colon and space included; both texts are equally
    // long, so the rest of the file does not shift.
    text.replace(midi, 10, "\"midi\": 47");
    const std::string damaged = (dir / "damaged.json").string();
    ASSERT_TRUE(Platform::Files::WriteTextAtomic(damaged, text));

    // Errors puts 2>&1 before >/dev/null, so standard error goes to the captured output and
    // standard output alone is dropped; the other order would drop both.
    const auto r = Errors("--check " + Quoted(damaged));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "music-track: " + damaged +
                         ": groups[1].trackList[0].markers[0].midi: note 47 has no name (only 36 to 46 have one)\n");
}

TEST(MusicTrackToolTest, RefusesBadInputAndBadCommandLinesWithOneLine) {
    Platform::Testing::TempFolder dir;
    // 47 is one above the highest named note, 46, so this is the nearest refused value on that
    // side.
    const std::string midi47 = (dir / "midi47.json").string();
    ASSERT_TRUE(Platform::Files::WriteTextAtomic(
        midi47,
        R"({"duration": 1, "tracks": [{"name": "Drums", "notes": [{"midi": 47, "time": 0, "duration": 0.1, "velocity": 1}]}]})"));
    // Never written, so reading it has to fail.
    const std::string missing = (dir / "missing.json").string();
    // An empty error means that the wording is left open: such a case is held just to exit code 2,
    // a single line and the program's prefix.
    struct Case {
        std::string args;
        std::string error;
    } cases[] = {
        {Quoted(midi47), "music-track: " + midi47 + ": tracks[0].notes[0].midi: note 47 has no name (only 36 to 46 have one)\n"},
        {Quoted(missing), "music-track: " + missing + ": cannot be read\n"},
        {"--check " + Quoted(missing), "music-track: " + missing + ": cannot be read\n"},
        {"--bogus", ""},
        {"", ""},
        {"a.json --check b.json", ""},
        {"--check", ""},
    };
    for (const Case& c : cases) {
        const auto r = Errors(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_EQ(Lines(r.out), 1u) << c.args << ": " << r.out;
        // rfind with position 0 can match at the start alone, which makes this a prefix test.
        EXPECT_EQ(r.out.rfind("music-track: ", 0), 0u) << r.out;
        if (!c.error.empty()) EXPECT_EQ(r.out, c.error);
    }
    EXPECT_NE(Errors("--bogus").out.find("--bogus"), std::string::npos);
}

TEST(MusicTrackToolTest, HelpComesFromTheOptionTable) {
    const auto r = RunProgram(kTool + " --help");
    EXPECT_EQ(r.exitCode, 0);
    // Looks for fragments, not the whole text, so the help may change its layout and wording
    // around them.
    for (const char* option : {"--check FILE", "-o,--out FILE", "midi FILE", "exit code 2"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option << " in:\n" << r.out;
}

}  // namespace
}  // namespace LawnCrew::MusicTrack
