// The game itself, run headless with the bot and drawn through the GL driver offscreen: the
// pictures of the start screen and of a level in play are not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ScreenshotPicture.h"
#include "platform/gl/HeadlessGl.h"
#include "support/ReadFile.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

using LawnCrew::Testing::Differs;
using LawnCrew::Testing::IsGreen;
using LawnCrew::Testing::Region;
using LawnCrew::Testing::Rgb;
using LawnCrew::Testing::ScreenshotPicture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The crew's and the bot's choices follow the seed: one seed, the same picture every run.
constexpr const char* kSeed = "7";
constexpr Region kMiddle{0.3f, 0.4f, 0.7f, 0.6f};
constexpr Region kTopBand{0.0f, 0.0f, 1.0f, 0.12f};
// Inside the start screen's play button, left of its arrow.
constexpr Region kPlayButton{0.33f, 0.84f, 0.43f, 0.89f};

// The buttons' green, far brighter than the grass in the lawn's light.
bool IsButtonGreen(Rgb c) { return c.g >= 150 && c.g > c.r + 60 && c.g > c.b + 60; }

using Platform::Testing::ReadAll;

class LawncrewScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (!Platform::HeadlessGl::Open(16, 16, error)) GTEST_SKIP() << "no GL 3.3 context: " << error;
    }

    // Runs the game until the picture of frame `frame` is taken, which ends the run, and loads it.
    // `bot`: the bot plays (it presses play at once); without it the start screen waits for a touch.
    ScreenshotPicture Shoot(int frame, bool bot) {
        const std::filesystem::path png = dir / ("frame" + std::to_string(frame) + ".png");
        const std::filesystem::path log = dir / "log.txt";
        // The game's leaks are checked by the runs of its own tests; here only its picture counts.
        // No display server and no session folder: a headless run needs neither and says nothing of them.
        const std::string command =
            std::string("ASAN_OPTIONS=detect_leaks=0 env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY DISPLAY=:none ") + LAWNCREW_EXE +
            " --headless --offline --seed " + kSeed + (bot ? " --bot" : "") + " --report json --screenshot " + png.string() +
            " --screenshot-frame " + std::to_string(frame) + " --width " + std::to_string(kWidth) + " --height " +
            std::to_string(kHeight) + " --assets " + LC_TEST_ASSETS + " --data-dir " + (dir / "data").string() + " 2>" +
            log.string();
        const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(command);
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << ReadAll(log);
        EXPECT_NE(run.out.find("{\"frames\":" + std::to_string(frame + 1) + ","), std::string::npos)
            << "the run did not end on its screenshot: " << run.out;
        ExpectQuietAboutDevices(ReadAll(log));
        ExpectUpdateWithinFrame(run.out);
        std::string error;
        ScreenshotPicture picture = ScreenshotPicture::Load(png.string(), error);
        EXPECT_EQ(picture.Width(), kWidth) << error << "\n" << ReadAll(log);
        EXPECT_EQ(picture.Height(), kHeight);
        return picture;
    }

    static void ExpectQuietAboutDevices(const std::string& log) {
        EXPECT_EQ(log.find("XDG_RUNTIME_DIR"), std::string::npos) << log;
        std::istringstream lines(log);
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("info: ")) << "the run complained: " << line;
    }

    // The update is a part of the frame, whose last one also drew the picture.
    static void ExpectUpdateWithinFrame(const std::string& reportText) {
        const auto report = nlohmann::json::parse(reportText, nullptr, false);
        ASSERT_TRUE(report.is_object()) << reportText;
        ASSERT_TRUE(report.contains("update_ms") && report.contains("frame_ms")) << reportText;
        for (const char* key : {"median", "p99", "max"}) {
            ASSERT_TRUE(report["update_ms"][key].is_number() && report["frame_ms"][key].is_number()) << key;
            EXPECT_LE(report["update_ms"][key].get<double>(), report["frame_ms"][key].get<double>()) << key;
        }
        EXPECT_LT(report["update_ms"]["max"].get<double>(), report["frame_ms"]["max"].get<double>())
            << "the frame holds nothing besides its update";
    }

    // The camera follows the mower, so an edge of the lawn may come into the middle: most of it,
    // not all, is grass.
    static void ExpectLawn(const ScreenshotPicture& picture) {
        EXPECT_GT(picture.Share(kMiddle, IsGreen), 0.5) << "the lawn does not fill the middle";
    }
    // The HUD's level bar, coin counter and settings button stand out of whatever the top band
    // shows behind them; they cover about a third of it.
    static void ExpectHud(const ScreenshotPicture& picture) {
        const Rgb band = picture.Dominant(kTopBand);
        EXPECT_GT(picture.Share(kTopBand, [band](Rgb c) { return Differs(c, band, 40); }), 0.1)
            << "nothing drawn over the top band";
    }

    Platform::Testing::TempFolder dir;
};

// The header comes in with play; before that the start screen shows the lawn and its button.
TEST_F(LawncrewScreenshotTest, TheStartScreenShowsTheLawnAndThePlayButton) {
    const ScreenshotPicture picture = Shoot(120, false);
    if (picture.Width() != kWidth) return;
    ExpectLawn(picture);
    EXPECT_GT(picture.Share(kPlayButton, IsButtonGreen), 0.9) << "no play button";
}

TEST_F(LawncrewScreenshotTest, MidPlayShowsTheLawnAndTheHudWithoutThePlayButton) {
    const ScreenshotPicture picture = Shoot(1500, true);
    if (picture.Width() != kWidth) return;
    ExpectLawn(picture);
    ExpectHud(picture);
    EXPECT_LT(picture.Share(kPlayButton, IsButtonGreen), 0.05) << "the play button is still shown";
}

}  // namespace
