/*
 * Runs the music-track command from argument parsing to exit code. RunMusicTrack parses the
 * arguments and hands over to Convert or Check, which load their input through a reader that
 * reports failure in an error string. Results go to the out stream and problems to err as a single
 * line, so the caller decides where both end up.
 */
#include "tools/music_track/MusicTrackCommand.h"

#include <CLI/CLI.hpp>

#include <stdexcept>
#include <string>

#include "music/GameTrackJson.h"
#include "music/MidiJsonReader.h"
#include "platform/storage/Files.h"

namespace LawnCrew::MusicTrack {
namespace {

using namespace MusicTool::Scripts::Data;

constexpr int kBadInput = 2;
constexpr int kNotWritten = 1;

// Loading the track is the whole check: a file that LoadGameTrack accepts passes, and the totals
// are only a summary for the reader.
int Check(const std::string& file, std::ostream& out, std::ostream& err) {
    GameTrack track;
    std::string error;
    if (!LoadGameTrack(file, track, error)) {
        err << "music-track: " << error << '\n';
        return kBadInput;
    }
    size_t lines = 0, markers = 0;
    for (const TrackGroup& g : track.groups) {
        lines += g.trackList.size();
        for (const TrackLine& l : g.trackList) markers += l.markers.size();
    }
    out << file << ": a game track of " << track.groups.size() << " groups, " << lines << " lines and " << markers
        << " markers over " << track.duration << " s\n";
    return 0;
}

int Convert(const std::string& file, const std::string& outFile, std::ostream& out, std::ostream& err) {
    MidiJson midi;
    std::string error;
    if (!LoadMidiJson(file, midi, error)) {
        err << "music-track: " << error << '\n';
        return kBadInput;
    }
    // The complete text is built before any output is touched, so input that fails to convert
    // leaves an existing output file as it was.
    std::string text;
    try {
        text = WriteGameTrack(midi.ToGameTrack());
    } catch (const std::out_of_range& e) {
        err << "music-track: " << file << ": " << e.what() << '\n';
        return kBadInput;
    }
    if (outFile.empty()) {
        out << text;
        return 0;
    }
    if (!Platform::Files::WriteTextAtomic(outFile, text)) {
        err << "music-track: " << outFile << ": cannot be written\n";
        return kNotWritten;
    }
    return 0;
}

}  // namespace

int RunMusicTrack(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Converts a MIDI file's JSON export (note numbers 36 to 46) into a game-track file, or checks one.",
                 "music-track"};
    std::string midiFile, outFile, checkFile;
    app.footer("A bad command line or a bad input file is one line on standard error and exit code 2.");
    CLI::Option* midi = app.add_option("midi", midiFile, "the MIDI JSON file to convert")->type_name("FILE");
    CLI::Option* output =
        app.add_option("-o,--out", outFile, "write the game track to FILE (default: standard output)")->type_name("FILE");
    // Combining --check with an input file or with -o is a parse error, so it ends in the handler
    // below.
    app.add_option("--check", checkFile, "check the game-track FILE instead of converting")
        ->type_name("FILE")
        ->excludes(midi)
        ->excludes(output);
    try {
        app.parse(argc, argv);
        // Thrown inside the try so that a missing file name is reported like any other bad command
        // line. CLI11 appends "is required" to this text, which is why it ends in a comma.
        if (midiFile.empty() && checkFile.empty()) throw CLI::RequiredError("a MIDI JSON file to convert, or --check FILE,");
    } catch (const CLI::ParseError& e) {
        // CLI11 also reports a help request as a ParseError, with exit code 0, so that case must
        // be split off before the error line.
        if (e.get_exit_code() == 0) {
            out << app.help();
            return 0;
        }
        err << "music-track: " << e.what() << " (see --help)\n";
        return kBadInput;
    }
    return checkFile.empty() ? Convert(midiFile, outFile, out, err) : Check(checkFile, out, err);
}

}  // namespace LawnCrew::MusicTrack
