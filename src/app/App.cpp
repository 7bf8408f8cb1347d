/*
 * Takes the parsed options through one whole run and turns the outcome into the process's exit
 * code. The data directory, the output files and the start level are checked first, so a bad
 * request ends with 2 before a loop or session exists. The frame loop is then created, and the
 * session is built on its clock and input; the loop drives the session's engine and calls back
 * into the session. Once the session has quit, the report is printed, and the result is 1 if
 * levels, screenshot or scene builds fell short, else 0.
 */
#include "app/App.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "app/DataFiles.h"
#include "app/FrameLoop.h"
#include "app/FrameStats.h"
#include "app/GameSession.h"
#include "app/RunReport.h"
#include "content/Scenes.h"
#include "game/level/LevelFile.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"

namespace LawnCrew {
namespace {

constexpr int kDefaultHeadlessFrames = 600;
// A headless run bounded by a level count alone still ends.
constexpr int kMaxFramesForLevels = 1'000'000;

// A negative frame count means none was given, and only then is one derived. Headless with 3
// levels gives 1,000,000; a screenshot at frame 50 gives 51, replacing the level cap because it is
// tested later. An explicit count is kept as it is.
FrameLoopSettings LoopSettings(const AppOptions& options) {
    FrameLoopSettings s;
    s.frames = options.frames;
    if (options.levels > 0 && options.frames < 0 && options.headless) s.frames = kMaxFramesForLevels;
    // A chosen picture is taken however long the run must be to reach it.
    if (options.frames < 0 && !options.screenshotFile.empty() && options.screenshotFrame >= 0)
        s.frames = options.screenshotFrame + 1;
    s.headlessDefaultFrames = kDefaultHeadlessFrames;
    s.screenshotFile = options.screenshotFile;
    s.screenshotFrame = options.screenshotFrame;
    s.width = options.width;
    s.height = options.height;
    s.gles = options.gles;
    return s;
}

}  // namespace

int RunApp(const AppOptions& given) {
    // Without a usable data directory nothing the run does could be kept: refuse to start.
    std::string problem;
    const std::optional<std::filesystem::path> dataDir = Platform::DataDirectory::Prepare(given.dataDir, problem);
    if (!dataDir) {
        std::fprintf(stderr, "lawncrew: the data directory %s\n", problem.c_str());
        return 2;
    }
    // The pairs hold pointers, so the paths aren't copied. The check uses the prepared directory,
    // not the text given, and an empty answer means no clash.
    for (const auto& [option, file] :
         {std::pair{"--record", &given.recordFile}, std::pair{"--screenshot", &given.screenshotFile}}) {
        if (file->empty()) continue;
        if (const std::string clash = DataFileClash(option, *file, *dataDir); !clash.empty()) {
            std::fprintf(stderr, "lawncrew: %s\n", clash.c_str());
            return 2;
        }
    }
    AppOptions options = given;
    // From here on the session sees the directory as Prepare returned it.
    options.dataDir = dataDir->string();
    if (options.startLevel > 0) {
        Content::LaunchSettings launch;
        launch.assets = options.assetsDir;
        const size_t count = CustomGame::LevelFile::ListFolder(launch.LevelsFolder()).size();
        // Levels count from 1: with 10 files, 10 is accepted and 11 refused. The cast can't wrap,
        // since only positive values get here.
        if (static_cast<size_t>(options.startLevel) > count) {
            std::fprintf(stderr, "lawncrew: --start-level: %d is past the last level (%zu)\n", options.startLevel, count);
            return 2;
        }
    }

    std::unique_ptr<FrameLoop> loop = FrameLoop::Create(!options.headless, LoopSettings(options));
    // Declared after the loop, so it is destroyed first, while the loop that supplied its clock
    // and input still exists.
    GameSession session(options, loop->MakeClock(), loop->WindowInput(), loop->HasWindow());
    if (!session.Error().empty()) {
        std::fprintf(stderr, "lawncrew: %s\n", session.Error().c_str());
        return 2;
    }
    FrameStats stats;
    const bool shot = loop->Run(session.Engine(), stats, [&session] { return session.AfterFrame(); });
    session.Quit();
    if (options.reportJson) {
        nlohmann::ordered_json report = session.Report(stats);
        AddDrawCalls(report, loop->LastRenderStats());
        std::printf("%s\n", report.dump().c_str());
    }
    // The report is already out by now, so a run that falls short still leaves its JSON. A session
    // with no level count is taken as 0 completed.
    if (const int completed = session.LevelsCompleted().value_or(0); options.levels > 0 && completed < options.levels) {
        std::fprintf(stderr, "lawncrew: the run ended after %zu frames with %d of the %d levels asked for completed\n",
                     stats.Count(), completed, options.levels);
        return 1;
    }
    const bool built = session.Engine().FailedSceneBuilds() == 0;
    if (!built) Platform::Log::Error("a scene could not be built whole; the run failed");
    return shot && built ? 0 : 1;
}

}  // namespace LawnCrew
