// level-checker [folder] [--seed N] [--no-walk]: checks every level file of the folder (by default
// the source tree's assets/levels) and prints, per level, its file, blade count, navigation mesh
// polygon count and OK or the error. Exits with 1 when any level fails.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "LevelTrial.h"
#include "game/level/LevelFile.h"
#include "platform/log/Log.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: level-checker [folder] [--seed N] [--no-walk]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path folder = LC_LEVELS_DIR;
    LevelChecker::LevelTrialOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            options.seed = std::strtoull(argv[++i], &end, 10);
            if (!end || *end) return Usage();
        } else if (arg == "--no-walk") {
            options.walk = false;
        } else if (!arg.empty() && arg[0] != '-') {
            folder = arg;
        } else {
            return Usage();
        }
    }
    const auto files = CustomGame::LevelFile::ListFolder(folder);
    if (files.empty()) {
        std::fprintf(stderr, "level-checker: no level file (*.json) in %s\n", folder.generic_string().c_str());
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
