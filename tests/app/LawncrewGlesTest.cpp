// The game drawn on an OpenGL ES 3.0 context and on the desktop one: at the same frames the
// pictures agree pixel for pixel within a small tolerance, and the frames take as many draw calls.
// Offscreen pictures of headless runs and a window under a virtual X server through xvfb-run (both
// on a clock of fixed steps: the same frames exactly); and the window's default size on displays of three sizes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ScreenshotPicture.h"
#include "support/ReadFile.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

using LawnCrew::Testing::Rgb;
using LawnCrew::Testing::ScreenshotPicture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Per channel, of 255: what two GL implementations may round differently, far below anything a
// missing object, a wrong colour or a shader that differs would change.
constexpr int kTolerance = 8;

using Platform::Testing::ReadAll;

struct Shot {
    ScreenshotPicture picture;
    nlohmann::json drawCalls;
    std::string log;
};

class LawncrewGlesTest : public ::testing::Test {
protected:
    // Runs until the picture of `frame`; `prefix` goes in front of the program (xvfb-run).
    // `drawsOnEs`: the context drawn on is ES (by default: when asked for).
    Shot Run(const std::string& prefix, const std::string& mode, int frame, bool gles, bool bot,
             std::optional<bool> drawsOnEs = std::nullopt) {
        const std::string name = std::to_string(++_runs) + mode + std::to_string(frame) + (gles ? "es" : "desktop");
        const std::filesystem::path png = dir / (name + ".png"), log = dir / (name + ".log");
        const std::string command = prefix + "env ASAN_OPTIONS=detect_leaks=0 " + LAWNCREW_EXE + " " + mode +
                                    " --offline --seed 7 --report json" + (bot ? " --bot" : "") + (gles ? " --gles" : "") +
                                    " --screenshot " + png.string() + " --screenshot-frame " + std::to_string(frame) +
                                    " --width " + std::to_string(kWidth) + " --height " + std::to_string(kHeight) + " --assets " +
                                    LC_TEST_ASSETS + " --data-dir " + (dir / ("data-" + name)).string() + " 2>" + log.string();
        const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(command);
        Shot shot;
        shot.log = ReadAll(log);
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << shot.log;
        const nlohmann::json report = nlohmann::json::parse(run.out, nullptr, false);
        if (report.is_object() && report.contains("draw_calls")) shot.drawCalls = report["draw_calls"];
        std::string error;
        shot.picture = ScreenshotPicture::Load(png.string(), error);
        EXPECT_EQ(shot.picture.Width(), kWidth) << error << "\n" << shot.log;
        EXPECT_EQ(shot.log.find("drawing on OpenGL ES") != std::string::npos, drawsOnEs.value_or(gles)) << shot.log;
        return shot;
    }

    // `label` names the worst difference in the test's record (the XML output).
    static void ExpectAgree(const Shot& desktop, const Shot& es, const std::string& label) {
        ASSERT_EQ(desktop.picture.Width(), es.picture.Width());
        ASSERT_EQ(desktop.picture.Height(), es.picture.Height());
        int worst = 0, off = 0;
        for (int y = 0; y < desktop.picture.Height(); ++y)
            for (int x = 0; x < desktop.picture.Width(); ++x) {
                const Rgb a = desktop.picture.At(x, y), b = es.picture.At(x, y);
                const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                worst = std::max(worst, d);
                if (d > kTolerance) ++off;
            }
        RecordProperty("worst_difference_" + label, worst);
        EXPECT_EQ(off, 0) << "pixels farther apart than " << kTolerance << " (worst " << worst << ")";
        ASSERT_TRUE(desktop.drawCalls.is_object()) << desktop.log;
        EXPECT_GT(desktop.drawCalls["total"].get<int>(), 0);
        EXPECT_EQ(desktop.drawCalls, es.drawCalls);
    }

    Platform::Testing::TempFolder dir;
    std::atomic<int> _runs = 0;
};

// The start screen (the lawn, the play button) and a level the bot plays, with the HUD.
TEST_F(LawncrewGlesTest, OffscreenPicturesAgreeWithTheDesktopContext) {
    for (const auto& [frame, bot] : {std::pair{120, false}, std::pair{900, true}}) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Shot desktop = Run("", "--headless", frame, false, bot);
        const Shot es = Run("", "--headless", frame, true, bot);
        ExpectAgree(desktop, es, "offscreen_" + std::to_string(frame));
    }
}

// A window's frames are paced, each one period later in play: at the same frames as offscreen,
// the first one, the start screen and the level the bot plays draw alike on both contexts.
// The runs go at once (each on its own virtual display): a paced run mostly waits.
TEST_F(LawncrewGlesTest, AWindowOnOpenGlEsDrawsAsTheDesktopOne) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const std::string xvfb = "xvfb-run -a -s '-screen 0 1280x1024x24' ";
    const std::pair<int, bool> frames[] = {{0, false}, {120, false}, {900, true}};
    std::vector<std::future<Shot>> desktop, es;
    for (const std::pair<int, bool>& f : frames) {
        desktop.push_back(std::async(std::launch::async, [&, f] { return Run(xvfb, "", f.first, false, f.second); }));
        es.push_back(std::async(std::launch::async, [&, f] { return Run(xvfb, "", f.first, true, f.second); }));
    }
    for (size_t i = 0; i < desktop.size(); ++i) {
        const std::string frame = std::to_string(frames[i].first);
        SCOPED_TRACE("frame " + frame);
        const Shot d = desktop[i].get(), e = es[i].get();
        EXPECT_NE(e.log.find("[Window] drawing on OpenGL ES"), std::string::npos) << e.log;
        ExpectAgree(d, e, "window_" + frame);
    }
}

// Where the system offers no desktop context of 3.3 (Mesa told to offer 3.0 at most), the window
// and the offscreen pictures take the ES one by themselves, and draw the same.
TEST_F(LawncrewGlesTest, WithoutADesktopContextTheDriverTakesOpenGlEs) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const Shot desktop = Run("", "--headless", 120, false, false);
    if (desktop.log.find("Mesa") == std::string::npos) GTEST_SKIP() << "not Mesa: its version cannot be capped";
    const std::string capped = "env MESA_GL_VERSION_OVERRIDE=3.0 ";
    ExpectAgree(desktop, Run(capped, "--headless", 120, false, false, true), "capped_120");
    const Shot window = Run("xvfb-run -a -s '-screen 0 1280x1024x24' " + capped, "", 0, false, false, true);
    EXPECT_NE(window.log.find("[Window] no desktop OpenGL context: drawing on OpenGL ES"), std::string::npos) << window.log;
}

// Without a size the window is a phone's portrait 1080 × 1920, scaled down to the display it is on.
TEST_F(LawncrewGlesTest, TheDefaultWindowIsAPortraitPhoneThatFitsTheDisplay) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    struct Display {
        const char* screen;
        int width, height;
    };
    for (const Display& d : {Display{"800x600", 337, 600}, Display{"1280x1024", 576, 1024}, Display{"1600x2000", 1080, 1920}}) {
        SCOPED_TRACE(d.screen);
        const std::filesystem::path png = dir / (std::string(d.screen) + ".png"), log = dir / "window.log";
        const std::string command = std::string("xvfb-run -a -s '-screen 0 ") + d.screen +
                                    "x24' env ASAN_OPTIONS=detect_leaks=0 " + LAWNCREW_EXE +
                                    " --offline --frames 1 --screenshot " + png.string() + " --assets " + LC_TEST_ASSETS +
                                    " --data-dir " + (dir / "data").string() + " >/dev/null 2>" + log.string();
        ASSERT_EQ(Platform::Testing::RunProgram(command).exitCode, 0) << command << "\n" << ReadAll(log);
        std::string error;
        const ScreenshotPicture picture = ScreenshotPicture::Load(png.string(), error);
        EXPECT_EQ(picture.Width(), d.width) << error;
        EXPECT_EQ(picture.Height(), d.height);
    }
}

}  // namespace
