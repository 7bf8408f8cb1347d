/*
 * Checks where a layout group puts its children, and how large it makes them, by comparing exact
 * screen rectangles. The group is set up through its setters and the rectangles are read right
 * after, with no engine step in between; a later change to a child is followed by one step before
 * the next read. Screen y grows upward, so a vertical stack begins at the panel's top edge and
 * runs toward smaller y.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace Platform::Testing {
namespace {

class Layout : public UiFixture {
protected:
    Layout() { SetScreen(1000, 1000); }
    // Each child starts at the parent's corner, so siblings overlap until the group moves them
    // apart.
    UiRect& Child(UiRect& parent, const char* name, Vec2 size) { return CornerRect(parent.Tf(), name, {0, 0}, size); }
    // A negative value states no preference for that direction, and the child's current size is
    // used there instead.
    static void Prefer(UiRect& r, float width, float height) {
        auto& e = r.Object().AddComponent<LayoutElement>();
        e.SetPreferredWidth(width);
        e.SetPreferredHeight(height);
    }
    Canvas& canvas = PixelCanvas();
};

TEST_F(Layout, AVerticalGroupStacksActiveChildrenWithPaddingAndSpacing) {
    UiRect& panel = CornerRect(canvas.Tf(), "panel", {0, 0}, {300, 500});
    UiRect& a = Child(panel, "a", {100, 50});
    UiRect& b = Child(panel, "b", {200, 60});
    UiRect& hidden = Child(panel, "hidden", {50, 50});
    hidden.Object().SetActive(false);
    UiRect& d = Child(panel, "d", {80, 70});
    LayoutGroup& group = panel.Object().AddComponent<LayoutGroup>(LayoutAxis::Vertical);
    group.SetPadding({.left = 10, .right = 20, .top = 30, .bottom = 40});
    group.SetSpacing(5);

    // From the panel's top at 500: a lies at 500 - 30 - 50 = 420, b at 420 - 5 - 60 = 355 and d at
    // 355 - 5 - 70 = 280. The inactive child costs neither its height nor a spacing.
    EXPECT_EQ(a.ScreenArea(), (UiArea{10, 420, 100, 50}));
    EXPECT_EQ(b.ScreenArea(), (UiArea{10, 355, 200, 60}));
    EXPECT_EQ(d.ScreenArea(), (UiArea{10, 280, 80, 70}));

    // A child that shows up again takes its place at the next layout pass.
    hidden.Object().SetActive(true);
    engine.Step();
    // It returns to its sibling place between b and d: 355 - 5 - 50 = 300, which pushes d down to
    // 300 - 5 - 70 = 225.
    EXPECT_EQ(hidden.ScreenArea(), (UiArea{10, 300, 50, 50}));
    EXPECT_EQ(d.ScreenArea(), (UiArea{10, 225, 80, 70}));
    // So does a child that changed its size.
    a.SetSizeDelta({100, 100});
    engine.Step();
    EXPECT_EQ(d.ScreenArea(), (UiArea{10, 175, 80, 70}));
}

TEST_F(Layout, AHorizontalGroupAlignsTheBlockAndControlsSizes) {
    UiRect& panel = CornerRect(canvas.Tf(), "panel", {0, 0}, {400, 100});
    UiRect& a = Child(panel, "a", {10, 10});
    UiRect& b = Child(panel, "b", {10, 10});
    Prefer(a, 100, -1);
    Prefer(b, 50, 20);
    LayoutGroup& group = panel.Object().AddComponent<LayoutGroup>(LayoutAxis::Horizontal);
    group.SetSpacing(10);
    group.SetChildAlignment(UiAlignment::MiddleCenter);
    group.SetControlChildSize(true, true);
    group.SetChildForceExpand(false, false);
    // 160 wide in 400: centred from 120. Heights are the preferred ones, centred in 100.
    EXPECT_EQ(a.ScreenArea(), (UiArea{120, 45, 100, 10}));
    // b follows a and the spacing: 120 + 100 + 10 = 230.
    EXPECT_EQ(b.ScreenArea(), (UiArea{230, 40, 50, 20}));

    group.SetChildForceExpand(false, true);
    EXPECT_EQ(a.ScreenArea(), (UiArea{120, 0, 100, 100}));
    group.SetChildAlignment(UiAlignment::LowerRight);
    // The free 240 units are shared out along the row; a keeps the height the last layout gave it.
    group.SetChildForceExpand(true, false);
    // Each child gets 240 / 2 = 120 on top of its preferred width, so 220 and 170. With the
    // spacing they fill all 400, which leaves the right alignment nothing to shift; the lower
    // alignment shows in b's y of 0.
    EXPECT_EQ(a.ScreenArea(), (UiArea{0, 0, 220, 100}));
    EXPECT_EQ(b.ScreenArea(), (UiArea{230, 0, 170, 20}));
}

TEST_F(Layout, ControlledSizesComeFromTextsAndFitToContentGrowsTheGroup) {
    UiRect& list = CornerRect(canvas.Tf(), "list", {0, 0}, {300, 10});
    // The label gets no LayoutElement, so its preferred size has to come from the Text itself.
    Text& label = Child(list, "label", {1, 1}).Object().AddComponent<Text>("Upgrade speed");
    UiRect& row = Child(list, "row", {300, 100});
    Prefer(row, -1, 100);
    LayoutGroup& group = list.Object().AddComponent<LayoutGroup>(LayoutAxis::Vertical);
    group.SetPadding({.top = 5, .bottom = 5});
    group.SetSpacing(10);
    group.SetControlChildSize(true, true);
    group.SetFitToContent(true);
    const UiRect& labelRect = *label.Object().Get<UiRect>();
    EXPECT_NEAR(labelRect.Size().x, label.RenderedWidth(), 1e-3f);
    EXPECT_NEAR(labelRect.Size().y, label.RenderedHeight(), 1e-3f);
    // The list was created 10 high; its new height is top padding, label, spacing, row and bottom
    // padding.
    EXPECT_NEAR(list.Size().y, 5 + label.RenderedHeight() + 10 + 100 + 5, 1e-3f);
}

}  // namespace
}  // namespace Platform::Testing
