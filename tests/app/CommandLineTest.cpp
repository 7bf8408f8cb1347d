// The command line of lawncrew: what every option sets, and the one line naming what is wrong.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace LawnCrew {

// GoogleTest finds this by argument-dependent lookup when a comparison of options fails, so it has
// to stay in the namespace of AppOptions, outside the unnamed one. A field that takes part in the
// comparison but is not printed here would make a failure show two identical texts. An unset seed
// prints as "none", which keeps it apart from a seed of 0.
void PrintTo(const AppOptions& o, std::ostream* out) {
    *out << "help " << o.help << " headless " << o.headless << " frames " << o.frames << " seed "
         << (o.seed ? std::to_string(*o.seed) : "none") << " data-dir \"" << o.dataDir << "\" report " << o.reportJson
         << " release " << o.release << " assets \"" << o.assetsDir << "\" size " << o.width << "x" << o.height << " record \""
         << o.recordFile << "\" replay \"" << o.replayFile << "\" screenshot \"" << o.screenshotFile << "\" at "
         << o.screenshotFrame << " endpoint \"" << o.eventEndpoint << "\" offline " << o.offline << " bot " << o.bot << " levels "
         << o.levels << " gles " << o.gles << " start-level " << o.startLevel << " show \"" << o.show << "\"";
}

namespace {

// A command line that must be accepted, with the edit it makes to default options. Giving an edit
// instead of a full set of values means that each field a case leaves alone must still hold its
// default, so an option that changes something extra fails too.
struct GoodCase {
    // Without the program's name: the first element is already an option.
    std::vector<std::string> args;
    std::function<void(AppOptions&)> expect;  // applied to the defaults
};

// Parses each case, requires an empty error and compares the whole options object, not just the
// fields the case names.
TEST(CommandLine, SetsWhatEachOptionNames) {
    // The long case combines the options that may appear together. --start-level and --show have
    // cases of their own because they are refused next to --release.
    const GoodCase cases[] = {
        {{}, [](AppOptions&) {}},
        {{"--headless",
          "--frames",
          "8",
          "--bot",
          "--levels",
          "3",
          "--seed",
          "18446744073709551615",
          "--data-dir",
          "d",
          "--width",
          "64",
          "--height",
          "16384",
          "--record",
          "r.jsonl",
          "--replay",
          "p.jsonl",
          "--screenshot",
          "s.png",
          "--screenshot-frame",
          "7",
          "--report",
          "json",
          "--release",
          "--offline",
          "--event-endpoint",
          "https://events.test/ev",
          "--assets",
          LC_TEST_ASSETS,
          "--gles"},
         [](AppOptions& o) {
             o.headless = o.bot = o.reportJson = o.release = o.offline = o.gles = true;
             // Frames count from 0, so 8 frames end with frame 7, the highest that
             // --screenshot-frame may name here. The pair 600 and 599 below sits on the same edge,
             // and 600 with 600 is refused in the other test.
             o.frames = 8;
             o.levels = 3;
             // The largest unsigned 64-bit value, 2^64 - 1. One more is refused in the other test,
             // so a parser that wraps or saturates would be noticed.
             o.seed = 18446744073709551615ull;
             o.dataDir = "d";
             // Width and height share the range 64 to 16384; this case takes its lower end for one
             // and its upper end for the other, while 63 and 16385 are refused below.
             o.width = 64;
             o.height = 16384;
             // Recording and replaying in one run is accepted as long as the two names differ.
             o.recordFile = "r.jsonl";
             o.replayFile = "p.jsonl";
             o.screenshotFile = "s.png";
             o.screenshotFrame = 7;
             o.eventEndpoint = "https://events.test/ev";
             // The value has to be a folder that exists, hence the build's path to the test assets
             // where other options make do with invented names.
             o.assetsDir = LC_TEST_ASSETS;
         }},
        {{"--help"}, [](AppOptions& o) { o.help = true; }},
        {{"-h"}, [](AppOptions& o) { o.help = true; }},
        // Decimal, whatever the leading zeros.
        {{"--frames", "010"}, [](AppOptions& o) { o.frames = 10; }},
        {{"--frames", "0"}, [](AppOptions& o) { o.frames = 0; }},
        {{"--frames", "5", "--frames", "6", "--bot", "--bot"},
         [](AppOptions& o) {
             // The last value given wins, so 5 then 6 leaves 6, and repeating a flag changes
             // nothing.
             o.frames = 6;
             o.bot = true;
         }},
        {{"--seed", "0"}, [](AppOptions& o) { o.seed = 0; }},
        {{"--start-level", "10", "--bot"},
         [](AppOptions& o) {
             // Accepted because --release is absent.
             o.startLevel = 10;
             o.bot = true;
         }},
        {{"--frames=12"}, [](AppOptions& o) { o.frames = 12; }},
        {{"--show", "stats"}, [](AppOptions& o) { o.show = "stats"; }},
        {{"--show", "logs"}, [](AppOptions& o) { o.show = "logs"; }},
        // A value is the next argument, whatever it looks like.
        {{"--data-dir", "-odd"}, [](AppOptions& o) { o.dataDir = "-odd"; }},
        {{"--event-endpoint", "http://127.0.0.1:9/ev"}, [](AppOptions& o) { o.eventEndpoint = "http://127.0.0.1:9/ev"; }},
        {{"--event-endpoint", "http://localhost:9/ev"}, [](AppOptions& o) { o.eventEndpoint = "http://localhost:9/ev"; }},
        {{"--event-endpoint", "http://[::1]:65535/ev"}, [](AppOptions& o) { o.eventEndpoint = "http://[::1]:65535/ev"; }},
        {{"--frames", "600", "--screenshot-frame", "599"}, [](AppOptions& o) { o.frames = 600, o.screenshotFrame = 599; }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Adds the case's index to a failure's message; the loop goes on after a failed EXPECT, so
        // one run can report several cases.
        SCOPED_TRACE(i);
        const ParseResult r = ParseCommandLine(cases[i].args);
        // Checked before the options, so a case that is wrongly refused shows the parser's own
        // reason first.
        EXPECT_EQ(r.error, "");
        // Built afresh for each case, so that no edit carries over into the next one.
        AppOptions expected;
        cases[i].expect(expected);
        EXPECT_EQ(r.options, expected);
    }
}

// Each case must give exactly this text, so rewording a message or changing a limit it quotes
// means changing the table too. Rules that join two options are tried in more than one order:
// --release may stand before or after --start-level, and --frames 0 may follow the
// --screenshot-frame it rules out. Such a rule can therefore be decided only once the whole line
// has been read.
TEST(CommandLine, NamesWhatIsWrongInOneLine) {
    // A flag never consumes what follows it: in "--release 1" the 1 is an argument of its own and
    // is reported as unexpected, whereas "--bot=1" ties the value to the flag and gets a different
    // message.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--bot", "--width"}, "--width needs a value"},
        {{"--frames", "x"}, "--frames: \"x\" is not a frame count (0 to 1000000000)"},
        {{"--frames", "-1"}, "--frames: \"-1\" is not a frame count (0 to 1000000000)"},
        {{"--frames", "1000000001"}, "--frames: \"1000000001\" is not a frame count (0 to 1000000000)"},
        {{"--frames", "0x10"}, "--frames: \"0x10\" is not a frame count (0 to 1000000000)"},
        {{"--frames", " 5"}, "--frames: \" 5\" is not a frame count (0 to 1000000000)"},
        // Every value is checked, not only the one that counts.
        {{"--frames", "x", "--frames", "5"}, "--frames: \"x\" is not a frame count (0 to 1000000000)"},
        {{"--width", "63"}, "--width: \"63\" is not a width in pixels (64 to 16384)"},
        {{"--height", "16385"}, "--height: \"16385\" is not a height in pixels (64 to 16384)"},
        {{"--levels", "0"}, "--levels: \"0\" is not a level count (1 to 1000000)"},
        {{"--start-level", "0"}, "--start-level: \"0\" is not a level number (1 to 1000000)"},
        {{"--start-level", "3", "--release"}, "--start-level is for development builds, not with --release"},
        {{"--release", "--start-level", "3"}, "--start-level is for development builds, not with --release"},
        {{"--show", "shop"}, "--show: \"shop\" is not a menu (stats, logs)"},
        {{"--show", "stats", "--release"}, "--show is for development builds, not with --release"},
        {{"--screenshot-frame", "-1"}, "--screenshot-frame: \"-1\" is not a frame number (0 to 1000000000)"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not an unsigned integer"},
        {{"--seed", "18446744073709551616"}, "--seed: \"18446744073709551616\" is not an unsigned integer"},
        {{"--data-dir", ""}, "--data-dir: the folder name is empty"},
        {{"--record", ""}, "--record: the file name is empty"},
        {{"--replay", ""}, "--replay: the file name is empty"},
        {{"--screenshot", ""}, "--screenshot: the file name is empty"},
        {{"--report", "xml"}, "--report: \"xml\" is not a report format (json)"},
        {{"--event-endpoint", "http://example.com/ev"},
         "--event-endpoint: \"http://example.com/ev\" is not a usable endpoint (plain http is only for this machine "
         "(127.0.0.1, localhost); use https)"},
        {{"--event-endpoint", "ftp://127.0.0.1/ev"},
         "--event-endpoint: \"ftp://127.0.0.1/ev\" is not a usable endpoint (must start with https:// (or http:// to "
         "this machine))"},
        {{"--event-endpoint", "https://user@host/ev"},
         "--event-endpoint: \"https://user@host/ev\" is not a usable endpoint (must not hold a user name)"},
        {{"--assets", "/no/such/folder"}, "--assets: \"/no/such/folder\" is not a folder"},
        {{"--assets", ""}, "--assets: \"\" is not a folder"},
        {{"--nope"}, "unknown option \"--nope\" (see --help)"},
        {{"--headless", "-x"}, "unknown option \"-x\" (see --help)"},
        {{"600"}, "unexpected argument \"600\" (see --help)"},
        {{"--release", "1"}, "unexpected argument \"1\" (see --help)"},
        {{"--gles", "yes"}, "unexpected argument \"yes\" (see --help)"},
        {{"--bot=1"}, "--bot takes no value"},
        // Help does not hide a mistake.
        {{"--help", "--nope"}, "unknown option \"--nope\" (see --help)"},
        {{"--help", "--frames", "x"}, "--frames: \"x\" is not a frame count (0 to 1000000000)"},
        {{"--record", "a.jsonl", "--replay", "a.jsonl"}, "--record and --replay name the same file"},
        // A port the endpoint could never be reached on.
        {{"--event-endpoint", "http://127.0.0.1:99999/ev"},
         "--event-endpoint: \"http://127.0.0.1:99999/ev\" is not a usable endpoint (has a port that is not a number from 1 to "
         "65535)"},
        {{"--event-endpoint", "http://127.0.0.1:abc/ev"},
         "--event-endpoint: \"http://127.0.0.1:abc/ev\" is not a usable endpoint (has a port that is not a number from 1 to "
         "65535)"},
        {{"--event-endpoint", "https://events.test:0/ev"},
         "--event-endpoint: \"https://events.test:0/ev\" is not a usable endpoint (has a port that is not a number from 1 to "
         "65535)"},
        {{"--event-endpoint", "https://events.test:/ev"},
         "--event-endpoint: \"https://events.test:/ev\" is not a usable endpoint (has a port that is not a number from 1 to "
         "65535)"},
        {{"--event-endpoint", "http://[::1]:-80/ev"},
         "--event-endpoint: \"http://[::1]:-80/ev\" is not a usable endpoint (has a port that is not a number from 1 to 65535)"},
        {{"--event-endpoint", "http://[::1]x/ev"},
         "--event-endpoint: \"http://[::1]x/ev\" is not a usable endpoint (has something after the host that is not a port)"},
        // A picture of a frame the run never reaches.
        {{"--frames", "600", "--screenshot", "a.png", "--screenshot-frame", "600"},
         "--screenshot-frame: 600 is past the last frame of --frames 600 (frames count from 0)"},
        {{"--screenshot-frame", "1", "--frames", "0"},
         "--screenshot-frame: 1 is past the last frame of --frames 0 (frames count from 0)"},
    };
    for (const auto& [args, error] : cases) {
        // Several cases expect the same text, such as the three that end in "x" not being a frame
        // count, so the arguments are what tells them apart in a failure.
        SCOPED_TRACE(::testing::PrintToString(args));
        // Only the error is compared; what the options hold after a refusal is left open. A line
        // that is wrongly accepted shows up as an empty error.
        EXPECT_EQ(ParseCommandLine(args).error, error);
    }
}

}  // namespace
}  // namespace LawnCrew
