#pragma once
// The command line of lawncrew. Every value is checked; a bad one is a one-line error. The help
// text comes from the same option table as the parser.
#include <optional>
#include <string>
#include <vector>

namespace LawnCrew {

struct AppOptions {
    bool help = false;
    bool headless = false;
    int frames = -1;  // -1: until the game ends (headless: a default run length)
    std::optional<unsigned long long> seed;
    std::string dataDir;
    bool reportJson = false;
    bool release = false;   // a release build: Options::isRelease with its forced values
    std::string assetsDir;  // empty: $LC_ASSETS, then the installed and source-tree folders
    int width = 1080;
    int height = 1920;
    std::string recordFile;
    std::string replayFile;
    std::string screenshotFile;
    int screenshotFrame = -1;
    std::string eventEndpoint;  // empty: the publishing configuration's
    bool offline = false;       // the network reports no reachability
    bool bot = false;           // the bot plays
    int levels = -1;            // -1: no limit; else stop after this many completed levels
    bool gles = false;          // draw on an OpenGL ES 3.0 context
    int startLevel = 0;         // 0: where the save left off; else this level, from a fresh save
    std::string show;           // empty: nothing; else the menu opened once the game has loaded

    bool operator==(const AppOptions&) const = default;
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

}  // namespace LawnCrew
