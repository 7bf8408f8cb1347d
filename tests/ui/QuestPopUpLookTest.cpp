// The quest banner drawn through the GL driver offscreen: under the top edge with its progress
// bar filled to the quest's share, then in the middle of the screen at the end of a game with the
// check mark in its box. With LC_QUEST_POPUP_PNG set, the pictures are also written there (with
// "-top" and "-end" before the extension) to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frame/support/OffscreenPicture.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/gl/DriverLeakSuppressions.h"
#include "platform/graphics/RenderSettings.h"
#include "support/TempFolder.h"
#include "ui/support/QuestGameFixture.h"

namespace Core::Testing {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Platform::Color kScene{0.35f, 0.7f, 0.3f, 1};

class QuestPopUpLookTest : public QuestGameFixture {
protected:
    void SetUp() override { picture.OpenOrSkip(kWidth, kHeight); }

    void Render(const char* suffix) {
        picture.Render(engine);
        if (const char* keep = std::getenv("LC_QUEST_POPUP_PNG"); keep && *keep) {
            std::string path(keep);
            const size_t dot = path.rfind('.');
            path.insert(dot == std::string::npos ? path.size() : dot, suffix);
            EXPECT_TRUE(picture.WritePng(path));
        }
        EXPECT_TRUE(picture.WritePng((folder / (std::string("banner") + suffix + ".png")).string()));
    }
    // In pixels from the bottom-left corner; the banner's canvas units are half a pixel here.
    Platform::Color At(int x, int y) { return picture.At(x, y); }

    OffscreenPicture picture;
    Platform::Testing::TempFolder folder;
};

bool IsGreen(Platform::Color c) { return c.g > 0.6f && c.g > c.r + 0.25f && c.g > c.b + 0.25f; }
bool IsDarkBlue(Platform::Color c) { return c.b > c.r && c.b < 0.45f && c.g < 0.3f; }

TEST_F(QuestPopUpLookTest, TheBannerShowsItsProgressUnderTheTopEdgeAndItsCheckMarkAtTheEndOfAGame) {
    StartQuestGame();
    Platform::RenderSettings::Of(engine).clearColor = kScene;
    uiPopUpQuestTop& banner = Banner();
    AddBonuses(3);
    banner.ShowFromTop();
    RunGameSeconds(0.5f);
    Render("-top");

    // The banner hangs 15 pixels under the top edge, 105 high, 500 wide.
    const int top = kHeight - static_cast<int>(banner.MarginTop * 0.5f);
    const int bottom = top - static_cast<int>(banner.HeightPopUp * 0.5f);
    EXPECT_TRUE(IsDarkBlue(At(kWidth / 2, top - 6)));
    EXPECT_TRUE(IsDarkBlue(At(kWidth / 2, bottom + 6)));
    EXPECT_FALSE(IsDarkBlue(At(kWidth / 2, top + 6)));  // the lawn above it
    // The bar, 300 pixels long from 38 pixels in, is filled to three tenths.
    const int barY = bottom + 28;
    EXPECT_TRUE(IsGreen(At(38 + 40, barY)));
    EXPECT_FALSE(IsGreen(At(38 + 200, barY)));
    // The empty check box: grey, no green disc.
    EXPECT_FALSE(IsGreen(At(467, (top + bottom) / 2)));

    // The end of the game: the banner in the middle, the quest validated.
    banner.HideToTop();
    RunGameSeconds(0.5f);
    AddBonuses(7);
    banner.ShowAtEndOfGame();
    RunGameSeconds(0.5f + banner.AnimValidates->Duration() + 0.1f);
    ASSERT_TRUE(banner.IsShowingNotifEndGame());
    Render("-end");
    const int midTop = kHeight / 2 + static_cast<int>(banner.YMid() * 0.5f);
    const int midBottom = midTop - static_cast<int>(banner.HeightPopUp * 0.5f);
    EXPECT_TRUE(IsDarkBlue(At(kWidth / 2, midTop - 6)));
    EXPECT_TRUE(IsGreen(At(467, (midTop + midBottom) / 2)));  // the check mark
    EXPECT_TRUE(IsGreen(At(38 + 250, midBottom + 28)));       // a full bar
}

}  // namespace
}  // namespace Core::Testing
