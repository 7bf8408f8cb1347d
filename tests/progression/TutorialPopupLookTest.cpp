// The authored tutorial pop-up drawn through the GL driver offscreen: the dark backdrop over the
// scene, the window with its illustration and the close button. With LC_TUTORIAL_POPUP_PNG set,
// the picture is also written there to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frame/support/OffscreenPicture.h"
#include "platform/gl/DriverLeakSuppressions.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Text.h"
#include "progression/TutorialFixture.h"
#include "support/TempFolder.h"

namespace Core::Testing {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Platform::Color kScene{0.35f, 0.7f, 0.3f, 1};  // a lawn-green background

class TutorialPopupLookTest : public TutorialFixture {
protected:
    void SetUp() override { picture.OpenOrSkip(kWidth, kHeight); }
    void Render() { picture.Render(engine); }
    // At a share of the picture's width and height, from its bottom-left corner.
    Platform::Color At(float x, float y) { return picture.At(static_cast<int>(x * kWidth), static_cast<int>(y * kHeight)); }

    OffscreenPicture picture;
};

TEST_F(TutorialPopupLookTest, ThePopUpDarkensTheSceneAndShowsItsIllustrationAndCloseButton) {
    StartUp();
    Platform::RenderSettings::Of(engine).clearColor = kScene;
    Render();
    const Platform::Color before = At(0.05f, 0.05f);

    Data().getInfoText(static_cast<EnumTextType>(1)).allTextLocalised = {
        {Platform::SystemLanguage::English, "Swipe to steer the crew"}};
    Tutos().ShowTutoPopup(Kind(1), true);
    Run(0.5f);  // the show timeline has ended
    EXPECT_EQ(Tutos().txtProTutoDesc->GetText(), "Swipe to steer the crew");
    Render();
    if (const char* keep = std::getenv("LC_TUTORIAL_POPUP_PNG"); keep && *keep) EXPECT_TRUE(picture.WritePng(keep));
    Platform::Testing::TempFolder folder;
    EXPECT_TRUE(picture.WritePng((folder / "popup.png").string()));

    // The backdrop darkens the scene around the window.
    const Platform::Color corner = At(0.05f, 0.05f);
    EXPECT_LT(corner.g, before.g * 0.6f);
    // The close button's red below the text, the coin's gold in the illustration.
    const Platform::Color close = At(0.42f, 0.29f);  // left of its cross
    EXPECT_GT(close.r, close.g + 0.25f) << close.r << " " << close.g << " " << close.b;
    const Platform::Color coin = At(0.5f, 0.6f);
    EXPECT_GT(coin.r, 0.6f) << coin.r << " " << coin.g << " " << coin.b;
    EXPECT_GT(coin.g, 0.45f);
    EXPECT_LT(coin.b, 0.4f);

    // Closed and faded out, the scene shows again.
    CloseTutorialPopup(Tutos());
    Run(0.5f);
    Render();
    const Platform::Color after = At(0.05f, 0.05f);
    EXPECT_NEAR(after.g, before.g, 0.02f);
}

}  // namespace
}  // namespace Core::Testing
