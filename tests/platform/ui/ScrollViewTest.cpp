/*
 * Checks a vertical scroll view by dragging, by the wheel and by setting its position directly,
 * then reading where the content ended up. The fixture hangs content 900 high from the top of a
 * viewport 300 high, which leaves 600 units to scroll. The content's bottom edge therefore runs
 * from -600 at the top end, normalized position 1, to 0 at the bottom end, position 0.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFixture.h"

namespace Platform::Testing {
namespace {

class Scrolling : public UiFixture {
protected:
    Scrolling() {
        SetScreen(1000, 1000);
        viewport.Object().AddComponent<Image>();
        // Anchored along the viewport's top edge with the pivot on its own top edge, so the
        // content takes the viewport's width and a height change grows it downward.
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 900});
        content.SetAnchoredPosition({0, 0});
        view.SetContent(&content);
        // Added last, so the list holds nothing from the set-up above.
        view.OnValueChanged().AddListener([this](Vec2 p) { heard.push_back(p); });
    }
    // The content's bottom edge in viewport units (the viewport spans 0..300).
    float ContentBottom() const { return content.ScreenArea().y; }

    Canvas& canvas = PixelCanvas();
    // The members below build on one another in their initialisers, so their order of declaration
    // matters.
    UiRect& viewport = CornerRect(canvas.Tf(), "viewport", {0, 0}, {300, 300});
    ScrollView& view = viewport.Object().AddComponent<ScrollView>();
    UiRect& content = SceneObject::Create("content", &viewport.Tf()).AddComponent<UiRect>();
    std::vector<Vec2> heard;
};

TEST_F(Scrolling, DraggingMovesTheContentWithinItsEnds) {
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);  // at the top
    Drag({150, 100}, {150, 300}, 4);
    EXPECT_FLOAT_EQ(ContentBottom(), -400);
    // 400 of the 600 units still lie below the view, hence 2/3.
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 2.0f / 3, 1e-5f);
    EXPECT_FALSE(heard.empty());
    Drag({150, 0}, {150, 290}, 2);
    Drag({150, 0}, {150, 290}, 2);  // pushed past the bottom end: stops there
    // -400 + 290 = -110, and another 290 would give 180, so the view stops at 0.
    EXPECT_FLOAT_EQ(ContentBottom(), 0);
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0);
    Drag({150, 100}, {200, 100}, 2);  // sideways: this view scrolls vertically only
    EXPECT_FLOAT_EQ(content.ScreenArea().x, 0);
}

TEST_F(Scrolling, TheNormalizedPositionCanBeSetAndTheWheelScrolls) {
    view.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentBottom(), -300);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0].y, 0.5f);
    input.MoveAt(NextFrame(), {150, 150});
    input.Queue(NextFrame(), InputEvent::Wheel(1));  // away from the user: toward the top
    engine.Step();
    EXPECT_FLOAT_EQ(ContentBottom(), -300 - view.ScrollSensitivity());
    view.SetVerticalNormalizedPosition(7);  // clamped
    EXPECT_FLOAT_EQ(ContentBottom(), -600);
}

TEST_F(Scrolling, ContentShorterThanTheViewStaysAtTheTop) {
    content.SetSizeDelta({0, 100});
    view.ScrollBy({0, -500});
    // With 100 units in a view of 300 there is nothing to scroll, and the bottom edge stays at 300
    // - 100 = 200.
    EXPECT_EQ(content.ScreenArea(), (UiArea{0, 200, 300, 100}));
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(content.ScreenArea(), (UiArea{0, 200, 300, 100}));
}

}  // namespace
}  // namespace Platform::Testing
