/*
 * Checks where a UiRect ends up from its anchors, pivot, size delta and anchored position, and
 * that these stay consistent when something around them changes. A table of placements covers the
 * basic arithmetic; the tests after it go through offsets, parent resizing, canvas scale,
 * rotation, direct transform moves, instantiation and reparenting. Apart from two tests with a
 * scaling canvas, each uses a canvas of one unit per pixel, so local sizes, world places and
 * screen pixels compare as the same numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Objects.h"
#include "platform/scene/Template.h"
#include "platform/ui/UiFixture.h"
#include "support/VecMatchers.h"

namespace Platform::Testing {
namespace {

using UiRectLayout = UiFixture;

void ExpectArea(const UiArea& got, const UiArea& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.width, want.width, tol);
    EXPECT_NEAR(got.height, want.height, tol);
}

using Platform::Testing::Near;
constexpr float kTolerance = 1e-3f;

// The size is the anchor span times the parent's size plus sizeDelta; the transform sits at the
// pivot's share of the span plus anchoredPosition. For partial_stretch the width is 0.4 × 1000 +
// 10 = 410, the height 0 × 500 + 30 = 30, and the pivot lands at (200 + 5, 200 + 0). That pivot is
// half-way up, so the local y starts at −15 and the screen y at 200 − 15 = 185.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiArea local;   // Rect(), around the pivot
    UiArea screen;  // on a 1000 × 500 screen at one pixel per unit
};

class UiRectPlacement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(UiRectPlacement, PlacesTheRectangleInItsParent) {
    const PlacementCase& c = GetParam();
    SetScreen(1000, 500);
    Canvas& canvas = PixelCanvas();
    UiRect& r = SceneObject::Create("r", &canvas.Tf()).AddComponent<UiRect>();
    r.SetAnchors(c.anchorMin, c.anchorMax);
    r.SetPivot(c.pivot);
    r.SetSizeDelta(c.sizeDelta);
    r.SetAnchoredPosition(c.anchoredPosition);
    ExpectArea(r.Rect(), c.local);
    ExpectArea(r.ScreenArea(), c.screen);
    EXPECT_TRUE(Near(r.AnchoredPosition(), c.anchoredPosition, kTolerance));
}

// The last argument names each test after its row; gtest takes only letters, digits and
// underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(
    Table, UiRectPlacement,
    ::testing::Values(
        PlacementCase{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}, {450, 225, 100, 50}},
        PlacementCase{"bottom_left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {0, 0, 100, 50}, {10, 20, 100, 50}},
        PlacementCase{"top_right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {-100, -50, 100, 50}, {890, 430, 100, 50}},
        PlacementCase{
            "stretched_with_margins", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -40}, {-490, -230, 980, 460}, {10, 20, 980, 460}},
        PlacementCase{"top_bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {0, 80}, {-500, -80, 1000, 80}, {0, 410, 1000, 80}},
        PlacementCase{"off_centre_pivot",
                      {.5f, .5f},
                      {.5f, .5f},
                      {.25f, .75f},
                      {0, 0},
                      {100, 100},
                      {-25, -75, 100, 100},
                      {475, 175, 100, 100}},
        PlacementCase{
            "partial_stretch", {.2f, .4f}, {.6f, .4f}, {0, .5f}, {5, 0}, {10, 30}, {0, -15, 410, 30}, {205, 185, 410, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiRectLayout, OffsetsSetTheEdgesAgainstTheAnchors) {
    SetScreen(1000, 500);
    UiRect& r = SceneObject::Create("r", &PixelCanvas().Tf()).AddComponent<UiRect>();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetOffsetMin({10, 20});
    r.SetOffsetMax({-30, -40});
    // Left 10, bottom 20, right 1000 − 30 = 970 and top 500 − 40 = 460, hence 960 by 440.
    ExpectArea(r.ScreenArea(), {10, 20, 960, 440});
    EXPECT_TRUE(Near(r.OffsetMin(), {10, 20}, kTolerance));
    EXPECT_TRUE(Near(r.OffsetMax(), {-30, -40}, kTolerance));
    // The size delta is offsetMax − offsetMin: −30 − 10 = −40 and −40 − 20 = −60.
    EXPECT_TRUE(Near(r.SizeDelta(), {-40, -60}, kTolerance));
    // Moving one edge leaves the other in place.
    r.SetOffsetMax({0, 0});
    ExpectArea(r.ScreenArea(), {10, 20, 990, 480});
}

TEST_F(UiRectLayout, ChildrenFollowWhenTheParentIsResized) {
    SetScreen(1000, 500);
    Canvas& canvas = PixelCanvas();
    UiRect& panel = CornerRect(canvas.Tf(), "panel", {100, 100}, {400, 200});
    UiRect& badge = SceneObject::Create("badge", &panel.Tf()).AddComponent<UiRect>();
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetSizeDelta({50, 50});
    badge.SetAnchoredPosition({-10, -10});
    UiRect& fill = SceneObject::Create("fill", &badge.Tf()).AddComponent<UiRect>();
    fill.Stretch();

    // No frame is stepped after the resize, so the badge and its stretched child must be right at
    // the next read.
    panel.SetSizeDelta({600, 300});
    // The badge keeps its anchored position, so its transform moved with the top-right corner.
    EXPECT_TRUE(Near(badge.AnchoredPosition(), {-10, -10}, kTolerance));
    Vec3 badgeWorld = badge.Tf().Position();
    EXPECT_NEAR(badgeWorld.x, 100 + 600 - 10, 1e-3f);
    EXPECT_NEAR(badgeWorld.y, 100 + 300 - 10, 1e-3f);
    // The badge's pivot is its top-right corner at (690, 390), so its 50-unit square starts at
    // (640, 340), and the stretched fill covers exactly that.
    ExpectArea(fill.ScreenArea(), {640, 340, 50, 50});

    // The pivot stays at (690, 390), so the new size extends left and down from it: 690 − 80 = 610
    // and 390 − 20 = 370.
    badge.SetSizeDelta({80, 20});
    ExpectArea(fill.ScreenArea(), {610, 370, 80, 20});
}

TEST_F(UiRectLayout, CanvasScaleAppliesToEverythingBelowAndFollowsTheScreen) {
    SetScreen(540, 960);
    SceneObject& root = SceneObject::Create("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();  // scales the 1080 × 1920 reference to the screen
    // 540 / 1080 and 960 / 1920 agree, so the factor is 0.5 whichever side the canvas matches.
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 0.5f);
    UiRect& r = CornerRect(canvas.Tf(), "r", {100, 100}, {200, 200});
    ExpectArea(r.ScreenArea(), {50, 50, 100, 100});

    SetScreen(1080, 1920);
    engine.Step();  // the canvas notices the new screen at its late frame
    ExpectArea(r.ScreenArea(), {100, 100, 200, 200});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST_F(UiRectLayout, ScreenAndLocalPointsRoundTripUnderScaleAndRotation) {
    SetScreen(540, 960);
    Canvas& canvas = SceneObject::Create("Canvas").AddComponent<Canvas>();      // scale 0.5
    UiRect& r = SceneObject::Create("r", &canvas.Tf()).AddComponent<UiRect>();  // centred
    r.SetSizeDelta({200, 100});
    // Unrotated: ten local units to the right are five pixels at half scale.
    EXPECT_TRUE(Near(r.LocalToScreen({10, 0}), {275, 480}, kTolerance));
    EXPECT_TRUE(Near(r.ScreenToLocal({275, 480}), {10, 0}, kTolerance));

    // A turn and an uneven scale do not commute, so an inverse applied in the wrong order would
    // fail the round trips below.
    r.Tf().SetLocalEulerAngles({0, 0, 30});
    r.Tf().SetLocalScale({2, 1, 1});
    for (Vec2 p : {Vec2{0, 0}, Vec2{270, 480}, Vec2{300, 500}, Vec2{17.5f, 903.25f}}) {
        EXPECT_TRUE(Near(r.LocalToScreen(r.ScreenToLocal(p)), p, 1e-2f));
    }
    for (Vec2 l : {Vec2{0, 0}, Vec2{-100, 50}, Vec2{33, -7}}) EXPECT_TRUE(Near(r.ScreenToLocal(r.LocalToScreen(l)), l, 1e-2f));
}

TEST_F(UiRectLayout, WorldCornersRunFromBottomLeftClockwiseAndTurnWithTheElement) {
    SetScreen(1000, 500);
    UiRect& r = CornerRect(PixelCanvas().Tf(), "r", {100, 50}, {200, 100});
    auto c = r.WorldCorners();
    // Bottom-left, top-left, top-right, bottom-right; index 2 is therefore the corner opposite the
    // pivot.
    const Vec3 want[4] = {{100, 50, 0}, {100, 150, 0}, {300, 150, 0}, {300, 50, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(c[i].x, want[i].x, 1e-3f) << i;
        EXPECT_NEAR(c[i].y, want[i].y, 1e-3f) << i;
    }
    auto s = r.ScreenCorners();
    EXPECT_TRUE(Near(s[2], {300, 150}, kTolerance));

    // A quarter turn about the pivot (its bottom-left corner): the top-left corner swings left.
    r.Tf().SetLocalEulerAngles({0, 0, 90});
    // A point at (x, y) from the pivot goes to (−y, x): the far corner (200, 100) becomes (−100,
    // 200), which is (0, 250) in the world.
    c = r.WorldCorners();
    EXPECT_NEAR(c[0].x, 100, 1e-3f);
    EXPECT_NEAR(c[1].x, 0, 1e-3f);
    EXPECT_NEAR(c[1].y, 50, 1e-3f);
    EXPECT_NEAR(c[2].x, 0, 1e-3f);
    EXPECT_NEAR(c[2].y, 250, 1e-3f);
    EXPECT_TRUE(r.ContainsScreenPoint({50, 200}));    // inside the turned shape…
    EXPECT_FALSE(r.ContainsScreenPoint({250, 100}));  // …but not where it was
}

TEST_F(UiRectLayout, MovingTheTransformMovesTheAnchoredPosition) {
    SetScreen(1000, 500);
    Canvas& canvas = PixelCanvas();
    UiRect& panel = CornerRect(canvas.Tf(), "panel", {0, 0}, {400, 400});
    UiRect& r = CornerRect(panel.Tf(), "r", {10, 10}, {20, 20});
    // The panel's corner is at the origin, so the world place and the anchored position are the
    // same numbers here.
    r.Tf().SetPosition({60, 70, 0});
    EXPECT_TRUE(Near(r.AnchoredPosition(), {60, 70}, kTolerance));
    // The direct move is kept when the parent moves its anchors' reference.
    panel.SetAnchoredPosition({100, 0});
    ExpectArea(r.ScreenArea(), {160, 70, 20, 20});
}

TEST_F(UiRectLayout, AnElementInstantiatedAtAScreenPointAppearsThere) {
    SetScreen(1000, 500);
    Canvas& canvas = PixelCanvas();
    SceneObject& holder = SceneObject::Create("holder", &canvas.Tf());
    holder.AddComponent<UiRect>().Stretch();
    Template coin("coin", [](SceneObject& o) { o.AddComponent<UiRect>().SetSizeDelta({40, 40}); });
    // The position passed is a world place and the coin's pivot is its centre, so the 40-unit
    // square starts 20 to the left and 20 below: (280, 180).
    SceneObject& c = Instantiate(coin, {300, 200, 0}, Quat::Identity(), &holder.Tf());
    ExpectArea(c.Get<UiRect>()->ScreenArea(), {280, 180, 40, 40});
}

TEST_F(UiRectLayout, AddingARectangleToAPlacedObjectKeepsItInPlace) {
    SetScreen(1000, 500);
    SceneObject& o = SceneObject::Create("o", &PixelCanvas().Tf());
    o.Tf().SetPosition({123, 45, 0});
    // The object already has a place when the rectangle arrives; that place becomes the pivot, and
    // the 10-unit square spreads 5 to each side.
    UiRect& r = o.AddComponent<UiRect>();
    r.SetSizeDelta({10, 10});
    ExpectArea(r.ScreenArea(), {118, 40, 10, 10});
    // Centred anchors in a 1000 × 500 canvas: the reference point is the screen centre.
    EXPECT_TRUE(Near(r.AnchoredPosition(), {123 - 500, 45 - 250}, kTolerance));
}

TEST_F(UiRectLayout, ReparentingKeepsTheScreenPlaceOrTheAnchoredPosition) {
    SetScreen(1000, 500);
    Canvas& canvas = PixelCanvas();
    UiRect& a = CornerRect(canvas.Tf(), "a", {0, 0}, {300, 300});
    a.SetPivot({0.5f, 0.5f});  // a's rectangle now spans -150..150 around its transform at (0, 0)
    UiRect& b = CornerRect(canvas.Tf(), "b", {500, 100}, {300, 300});
    UiRect& r = CornerRect(a.Tf(), "r", {10, 20}, {30, 30});
    // The bottom-left corner of a is at (−150, −150), so r starts at (−150 + 10, −150 + 20).
    ExpectArea(r.ScreenArea(), {-140, -130, 30, 30});

    r.Tf().SetParent(&b.Tf(), true);
    ExpectArea(r.ScreenArea(), {-140, -130, 30, 30});
    // The corner of b is at (500, 100): −140 − 500 = −640 and −130 − 100 = −230.
    EXPECT_TRUE(Near(r.AnchoredPosition(), {-640, -230}, kTolerance));

    // Without keeping the world place, the anchored position is what carries over.
    r.Tf().SetParent(&a.Tf(), false);
    EXPECT_TRUE(Near(r.AnchoredPosition(), {-640, -230}, kTolerance));
    // The kept (−640, −230) counts from a's corner again: −150 − 640 = −790 and −150 − 230 = −380.
    ExpectArea(r.ScreenArea(), {-790, -380, 30, 30});
}

}  // namespace
}  // namespace Platform::Testing
