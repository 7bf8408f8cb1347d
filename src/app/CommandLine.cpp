/*
 * Turns the program's arguments into an AppOptions or a single error text, and prints the help
 * from the same option table. Each entry of the table checks its own value and writes it into the
 * options it was bound to. ParseCommandLine then checks the combinations no single entry can
 * judge. Every such check runs only while the error is still empty, so the first problem found is
 * the one reported.
 */
#include "app/CommandLine.h"

#include <filesystem>

#include "app/cli/OptionTable.h"
#include "publishing/config/PelPublishingConfig.h"

namespace LawnCrew {
namespace {

// The bound of --frames and --screenshot-frame. Their error texts spell the number out, so a new
// value has to be written there too.
constexpr int kMaxFrames = 1'000'000'000;
constexpr const char* kDescription = "lawncrew: the Lawn Crew mowing game";

// The options of lawncrew, writing into o: the parser and the help text both come from here.
void DescribeOptions(Cli::OptionTable& t, AppOptions& o) {
    t.Flag("-h,--help", o.help, "show this text and exit");
    t.Flag("--headless", o.headless, "run without a window on the virtual clock");
    t.Integer("--frames", "N", o.frames, 0, kMaxFrames, "is not a frame count (0 to 1000000000)",
              "run N frames, then exit (headless default: 600)");
    t.Flag("--bot", o.bot,
           "let the bot play: it presses play, steers the joystick toward\n"
           "the nearest grass it can reach and back to the shop when full");
    t.Integer("--levels", "N", o.levels, 1, 1'000'000, "is not a level count (1 to 1000000)",
              "stop once N levels have been completed (headless without\n"
              "--frames: at most 1000000 frames)");
    // The lower bound of 1 keeps every accepted level above 0, which is how ParseCommandLine tells
    // that a start level was given.
    t.Integer("--start-level", "N", o.startLevel, 1, 1'000'000, "is not a level number (1 to 1000000)",
              "begin on level N with a fresh save that is kept in memory\n"
              "(development builds only)");
    t.Value("--show", "MENU",
            "open a menu once the game has loaded: stats, or logs (the\n"
            "admin screen's logs tab) (development builds only)",
            [&o](const std::string& v) -> std::string {
                // A handler returns its error text, and an empty string accepts the value. The
                // option is stored only after the check, so a refused menu name leaves o.show as
                // it was.
                if (v != "stats" && v != "logs") return Cli::Quoted(v) + " is not a menu (stats, logs)";
                o.show = v;
                return {};
            });
    t.Value("--seed", "S", "fix every random generator with seed S (an unsigned integer)",
            [&o](const std::string& v) -> std::string {
                // Stored first and tested afterwards: a refused seed has already replaced the
                // earlier one when the error goes back.
                o.seed = Cli::ParseDecimal<unsigned long long>(v);
                return o.seed ? "" : Cli::Quoted(v) + " is not an unsigned integer";
            });
    t.Name("--data-dir", "DIR", o.dataDir, "folder",
           "where preferences and saved files live (default: the user's data\n"
           "home + /lawncrew)");
    t.Integer("--width", "W", o.width, 64, 16384, "is not a width in pixels (64 to 16384)",
              "screen width in pixels (default 1080)");
    t.Integer("--height", "H", o.height, 64, 16384, "is not a height in pixels (64 to 16384)",
              "screen height in pixels (default 1920)");
    t.Name("--record", "FILE", o.recordFile, "file", "record this run's input into a replay file");
    t.Name("--replay", "FILE", o.replayFile, "file", "play the input of a replay file");
    t.Name("--screenshot", "FILE", o.screenshotFile, "file", "write a PNG of the last frame (or of --screenshot-frame N)");
    t.Integer("--screenshot-frame", "N", o.screenshotFrame, 0, kMaxFrames, "is not a frame number (0 to 1000000000)",
              "the frame (from 0) to take the screenshot of; the run ends there");
    t.Value("--report", "json", "print a JSON report on standard output at exit", [&o](const std::string& v) -> std::string {
        if (v != "json") return Cli::Quoted(v) + " is not a report format (json)";
        o.reportJson = true;
        return {};
    });
    t.Flag("--gles", o.gles,
           "draw on an OpenGL ES 3.0 context, as on a phone (window and\n"
           "--screenshot pictures)");
    t.Flag("--release", o.release, "run as a release build (no developer checks or traces)");
    t.Flag("--offline", o.offline, "run without network: events are kept in the data directory");
    t.Value("--event-endpoint", "URL",
            "send event batches to URL (https, or http to 127.0.0.1 /\n"
            "localhost; default: the publishing configuration's endpoint)",
            [&o](const std::string& v) -> std::string {
                // The problem text is empty for a usable endpoint; otherwise it becomes the reason
                // in brackets.
                const std::string problem = ScriptsCore::Tools::PelPublishingConfig::EndpointProblem(v);
                if (!problem.empty()) return Cli::Quoted(v) + " is not a usable endpoint (" + problem + ")";
                o.eventEndpoint = v;
                return {};
            });
    t.Value("--assets", "DIR",
            "where the authored data lives (default: $LC_ASSETS, else\n"
            "<executable dir>/../assets, else the source tree's assets/)",
            [&o](const std::string& v) -> std::string {
                // With an error code passed in, is_directory returns false on a failed look-up
                // instead of throwing, so a path that cannot be examined gets the same message as
                // a missing folder.
                std::error_code ec;
                // A typo would load no data at all.
                if (v.empty() || !std::filesystem::is_directory(v, ec)) return Cli::Quoted(v) + " is not a folder";
                o.assetsDir = v;
                return {};
            });
}

}  // namespace

// The table has to be bound to some options even though nothing is parsed here, so it gets a
// throwaway set.
std::string HelpText() {
    Cli::OptionTable table("lawncrew", kDescription);
    AppOptions unused;
    DescribeOptions(table, unused);
    return table.Help();
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Cli::OptionTable table("lawncrew", kDescription);
    // The entries write straight into r.options, so after an error the options may be partly
    // filled.
    DescribeOptions(table, r.options);
    r.error = table.Parse(args);
    // The test for an empty name matters: a run that neither records nor replays has two equal,
    // empty names and must pass.
    if (r.error.empty() && !r.options.recordFile.empty() && r.options.recordFile == r.options.replayFile)
        r.error = "--record and --replay name the same file";
    // A picture of a frame the run never reaches would silently not be taken.
    const AppOptions& o = r.options;
    // Frames count from 0, so --frames 600 runs frames 0 to 599: a screenshot of 599 passes and
    // one of 600 is refused. Accepted frame counts start at 0, so a negative o.frames means that
    // no count was given, and the check is skipped.
    if (r.error.empty() && o.frames >= 0 && o.screenshotFrame >= o.frames)
        r.error = "--screenshot-frame: " + std::to_string(o.screenshotFrame) + " is past the last frame of --frames " +
                  std::to_string(o.frames) + " (frames count from 0)";
    // Skipping levels is a developer's shortcut: a release build plays from its save.
    if (r.error.empty() && r.options.startLevel > 0 && r.options.release)
        r.error = "--start-level is for development builds, not with --release";
    // When --release comes with both --start-level and --show, the message about --start-level is
    // the one kept.
    if (r.error.empty() && !r.options.show.empty() && r.options.release)
        r.error = "--show is for development builds, not with --release";
    return r;
}

}  // namespace LawnCrew
