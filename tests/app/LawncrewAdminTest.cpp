// The game itself, run headless from a replay file of four taps in the bottom corners: a
// development run opens the admin screen over the start screen; a release run (--release) opens
// nothing and shows the lawn.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/ScreenshotPicture.h"
#include "platform/gl/HeadlessGl.h"
#include "support/ReadFile.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace {

using LawnCrew::Testing::IsGreen;
using LawnCrew::Testing::Region;
using LawnCrew::Testing::Rgb;
using LawnCrew::Testing::ScreenshotPicture;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFirstTap = 300;  // the game has loaded long before
constexpr int kShot = kFirstTap + 40;
// The window's lower part, below the information tab's controls: nothing but the panel.
constexpr Region kWindowBelowControls{0.2f, 0.7f, 0.8f, 0.82f};
constexpr Region kMiddle{0.3f, 0.4f, 0.7f, 0.6f};

// The panel's near-black blue.
bool IsPanel(Rgb c) { return c.r < 40 && c.g < 45 && c.b < 55 && c.b >= c.r; }

using Platform::Testing::ReadAll;

class LawncrewAdminTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        if (!Platform::HeadlessGl::Open(16, 16, error)) GTEST_SKIP() << "no GL 3.3 context: " << error;
        // Two taps near the bottom-left corner, two near the bottom-right, a sixth of a second apart
        // (pixels from the bottom-left, as the replay file gives them).
        std::ofstream replay(dir / "taps.jsonl");
        const int points[4][2] = {{27, 144}, {65, 77}, {513, 96}, {459, 144}};
        for (int i = 0; i < 4; ++i) {
            const int frame = kFirstTap + 10 * i;
            for (const char* type : {"down", "up"})
                replay << "{\"frame\":" << (frame + (type[0] == 'u')) << ",\"type\":\"" << type << "\",\"x\":" << points[i][0]
                       << ",\"y\":" << points[i][1] << "}\n";
        }
    }

    ScreenshotPicture Shoot(bool release) {
        const std::filesystem::path png = dir / (release ? "release.png" : "development.png");
        const std::filesystem::path log = dir / "log.txt";
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + LAWNCREW_EXE +
                                    " --headless --offline --seed 7" + (release ? " --release" : "") + " --replay " +
                                    (dir / "taps.jsonl").string() + " --screenshot " + png.string() + " --screenshot-frame " +
                                    std::to_string(kShot) + " --width " + std::to_string(kWidth) + " --height " +
                                    std::to_string(kHeight) + " --assets " + LC_TEST_ASSETS + " --data-dir " +
                                    (dir / "data").string() + " 2>" + log.string();
        const Platform::Testing::ProgramRun run = Platform::Testing::RunProgram(command);
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << ReadAll(log);
        std::string error;
        ScreenshotPicture picture = ScreenshotPicture::Load(png.string(), error);
        EXPECT_EQ(picture.Width(), kWidth) << error << "\n" << ReadAll(log);
        return picture;
    }

    Platform::Testing::TempFolder dir;
};

TEST_F(LawncrewAdminTest, TheCornerTapsOpenTheAdminScreenInADevelopmentRun) {
    const ScreenshotPicture picture = Shoot(false);
    if (picture.Width() != kWidth) return;
    EXPECT_GT(picture.Share(kWindowBelowControls, IsPanel), 0.95) << "no admin window";
    EXPECT_LT(picture.Share(kMiddle, IsGreen), 0.05) << "the lawn shows through the window";
}

TEST_F(LawncrewAdminTest, TheSameTapsOpenNothingInAReleaseRun) {
    const ScreenshotPicture picture = Shoot(true);
    if (picture.Width() != kWidth) return;
    EXPECT_LT(picture.Share(kWindowBelowControls, IsPanel), 0.05) << "something dark over the screen";
    EXPECT_GT(picture.Share(kMiddle, IsGreen), 0.5) << "the lawn does not show";
}

}  // namespace
