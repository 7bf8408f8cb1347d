// level-checker [folder] [--seed N] [--no-walk]: checks every level file of the folder (by default
// the source tree's assets/levels) and prints, per level, its file, blade count, navigation mesh
// polygon count and OK or the error. Exits with 1 when any level fails.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelTrial.h"
#include "app/cli/OptionTable.h"
#include "game/level/LevelFile.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
    std::string folder = LC_LEVELS_DIR;
    LevelChecker::LevelTrialOptions options;
    bool noWalk = false;
    bool help = false;
    LawnCrew::Cli::OptionTable table("level-checker",
                                     "level-checker: builds every level file of a folder and refuses the ones that "
                                     "cannot be played to the end");
    table.Positional("folder", folder, "folder", "the folder of level files (default: the source tree's assets/levels)");
    table.Value("--seed", "N", "scatter the grass with seed N (default 1)", [&options](const std::string& v) -> std::string {
        const auto seed = LawnCrew::Cli::ParseDecimal<uint64_t>(v);
        if (!seed) return LawnCrew::Cli::Quoted(v) + " is not an unsigned integer";
        options.seed = *seed;
        return {};
    });
    table.Flag("--no-walk", noWalk, "skip the walks to the farthest and the highest blades");
    table.Flag("-h,--help", help, "show this and exit");
    const std::string error = table.Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!error.empty()) {
        std::fprintf(stderr, "level-checker: %s\n", error.c_str());
        return 2;
    }
    if (help) {
        std::fputs(table.Help().c_str(), stdout);
        return 0;
    }
    options.walk = !noWalk;
    const auto files = CustomGame::LevelFile::ListFolder(folder);
    if (files.empty()) {
        std::fprintf(stderr, "level-checker: no level file (*.json) in %s\n", folder.c_str());
        return 1;
    }
    // Engine lines (an unbuildable mesh, say) would repeat what the report says.
    Platform::ScopedLogCapture quiet;
    int failed = 0;
    for (const auto& file : files) {
        const LevelChecker::LevelTrialReport r = LevelChecker::LevelTrial::Run(file, options);
        const std::string verdict = r.ok ? "OK" : "FAILED: " + r.error;
        std::printf("%s  blades %d  polygons %d  %s\n", file.generic_string().c_str(), r.blades, r.polygons, verdict.c_str());
        failed += r.ok ? 0 : 1;
    }
    std::printf("%zu levels, %d failed\n", files.size(), failed);
    return failed ? 1 : 0;
}
