#include <gtest/gtest.h>

#include "platform/ui/SafeArea.h"
#include "platform/ui/UiFixture.h"

namespace Platform::Testing {
namespace {

using SafeAreaPanel = UiFixture;

TEST_F(SafeAreaPanel, TheSafeAreaPanelCoversTheSafePartOfTheScreen) {
    SetScreen(1080, 1920);
    // 120 px of notch at the top and 60 px of gesture bar at the bottom; y counts from the top.
    Application::Current().setSafeArea({0, 120, 1080, 1740});
    SceneObject& panel = SceneObject::Create("panel", &PixelCanvas().Tf());
    UiRect& rect = panel.AddComponent<UiRect>();
    rect.SetSizeDelta({5, 5});  // whatever was authored, the safe area wins
    panel.AddComponent<SafeArea>();
    EXPECT_EQ(rect.ScreenArea(), (UiArea{0, 60, 1080, 1740}));
    EXPECT_EQ(rect.OffsetMin(), (Vec2{0, 0}));

    // A rotated phone moves the notch to the left; the panel follows at the next frame.
    Application::Current().setSafeArea({90, 0, 990, 1920});
    engine.Step();
    EXPECT_EQ(rect.ScreenArea(), (UiArea{90, 0, 990, 1920}));
    EXPECT_EQ(panel.Get<SafeArea>()->LastApplied(), (ScreenRect{90, 0, 990, 1920}));
}

TEST(SafeAreaAnchors, TurnTopDownPixelsIntoBottomUpFractions) {
    const SafeArea::AnchorBox box = SafeArea::Anchors({100, 120, 800, 1740}, 1000, 2000);
    EXPECT_FLOAT_EQ(box.min.x, 0.1f);
    EXPECT_FLOAT_EQ(box.min.y, 0.07f);  // 2000 - 120 - 1740 = 140 px above the bottom
    EXPECT_FLOAT_EQ(box.max.x, 0.9f);
    EXPECT_FLOAT_EQ(box.max.y, 0.94f);
    EXPECT_EQ(SafeArea::Anchors({0, 0, 10, 10}, 0, 0), (SafeArea::AnchorBox{{0, 0}, {1, 1}}));
}

}  // namespace
}  // namespace Platform::Testing
