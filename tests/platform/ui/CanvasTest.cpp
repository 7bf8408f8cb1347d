/*
 * Checks how a canvas derives its scale, size and centre from the screen and the scale mode, and
 * in which order the active root canvases are listed. A table feeds the scale test, and both
 * groups build on UiFixture, through which they set the screen or step the engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/UiFixture.h"

namespace Platform::Testing {
namespace {

using CanvasOrder = UiFixture;

struct ScaleCase {
    const char* name;
    int width, height;
    // 0 follows the width alone, 1 the height alone, and a value between blends the two.
    float match;
    CanvasScaleMode mode;
    float scale;
};

class CanvasScale : public UiFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScale, FitsTheReferenceResolutionToTheScreen) {
    const ScaleCase& c = GetParam();
    SetScreen(c.width, c.height);
    Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();
    canvas.SetScaleMode(c.mode);
    // Set in every case, so a 2 that leaked into ScaleWithScreenSize would show as a wrong scale.
    canvas.SetConstantScaleFactor(2);
    canvas.SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f);
    // The canvas covers the screen: its size in units times the scale is the screen in pixels.
    EXPECT_NEAR(canvas.Size().x * c.scale, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(canvas.Size().y * c.scale, static_cast<float>(c.height), 1e-2f);
    const Vec3 centre = canvas.Tf().Position();
    EXPECT_FLOAT_EQ(centre.x, static_cast<float>(c.width) / 2);
    EXPECT_FLOAT_EQ(centre.y, static_cast<float>(c.height) / 2);
}

// The reference is 1080 by 1920. At 1080 by 2400 the width ratio is 1 and the height ratio 2400 /
// 1920 = 1.25, and match picks between them. At 2160 by 1920 the ratios are 2 and 1, and a match
// of 0.5 gives their geometric mean, 1.41421356, not the average of 1.5.
INSTANTIATE_TEST_SUITE_P(
    Table, CanvasScale,
    ::testing::Values(ScaleCase{"reference", 1080, 1920, 0, CanvasScaleMode::ScaleWithScreenSize, 1},
                      ScaleCase{"half", 540, 960, 0, CanvasScaleMode::ScaleWithScreenSize, 0.5f},
                      ScaleCase{"tall_match_width", 1080, 2400, 0, CanvasScaleMode::ScaleWithScreenSize, 1},
                      ScaleCase{"tall_match_height", 1080, 2400, 1, CanvasScaleMode::ScaleWithScreenSize, 1.25f},
                      ScaleCase{"wide_blend", 2160, 1920, 0.5f, CanvasScaleMode::ScaleWithScreenSize, 1.41421356f},
                      ScaleCase{"constant", 700, 300, 0, CanvasScaleMode::ConstantPixelSize, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasOrder, RootCanvasesAreListedInDrawOrder) {
    // Created in the order 5, -1, 0, so a list in creation order would fail below.
    Canvas& high = PixelCanvas("high", 5);
    Canvas& low = PixelCanvas("low", -1);
    Canvas& mid = PixelCanvas("mid", 0);
    Canvas& nested = SceneObject::Create("nested", &mid.Tf()).AddComponent<Canvas>();
    EXPECT_FALSE(nested.IsRoot());
    EXPECT_EQ(&nested.RootCanvas(), &mid);
    EXPECT_EQ(Canvas::ActiveRootCanvases(), (std::vector<Canvas*>{&low, &mid, &high}));

    low.Object().SetActive(false);
    EXPECT_EQ(Canvas::ActiveRootCanvases(), (std::vector<Canvas*>{&mid, &high}));
    Destroy(high.Object());
    // The destroyed canvas is looked for only after a step, whereas the deactivated one has to be
    // gone at once.
    engine.Step();
    EXPECT_EQ(Canvas::ActiveRootCanvases(), (std::vector<Canvas*>{&mid}));
}

}  // namespace
}  // namespace Platform::Testing
