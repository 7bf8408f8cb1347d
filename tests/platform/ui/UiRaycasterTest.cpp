// The raycast looks only at graphics that can catch a pointer, listed as they come and go: the
// list follows activation, enabling and destruction, and the element hit follows the drawing
// order as the tree changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/scene/Objects.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRaycaster.h"

namespace Platform::Testing {
namespace {

class UiRaycasterTest : public UiFixture {
protected:
    static bool Listed(const UiGraphic& g) {
        const auto& list = UiGraphic::ActiveGraphics();
        return std::count(list.begin(), list.end(), &g) == 1;
    }
    static std::string HitAt(Vec2 p) {
        const UiHit hit = UiRaycaster::Raycast(p);
        return hit ? hit.object->Name() : "";
    }
    Canvas& canvas = PixelCanvas();
};

TEST_F(UiRaycasterTest, OnlyActiveGraphicsAreListedAsTheyComeAndGo) {
    const size_t before = UiGraphic::ActiveGraphics().size();
    // Plain rectangles and empty objects cannot catch a pointer: they are not there to walk.
    for (int i = 0; i < 20; ++i) CornerRect(canvas.Tf(), "plain" + std::to_string(i), {0, 0}, {10, 10});
    EXPECT_EQ(UiGraphic::ActiveGraphics().size(), before);

    SceneObject& a = Panel(canvas.Tf(), "a", {0, 0}, {100, 100});
    Image& image = *a.Get<Image>();
    EXPECT_TRUE(Listed(image));
    image.SetEnabled(false);
    EXPECT_FALSE(Listed(image));
    image.SetEnabled(true);
    canvas.Object().SetActive(false);  // a parent goes inactive
    EXPECT_FALSE(Listed(image));
    canvas.Object().SetActive(true);
    EXPECT_TRUE(Listed(image));

    Text& label = SceneObject::Create("label", &a.Tf()).AddComponent<Text>();
    EXPECT_TRUE(Listed(label));
    Destroy(a);
    engine.Step();
    EXPECT_EQ(UiGraphic::ActiveGraphics().size(), before);
}

TEST_F(UiRaycasterTest, TheHitFollowsTheDrawingOrderAsTheTreeChanges) {
    SceneObject& low = Panel(canvas.Tf(), "low", {0, 0}, {100, 100});
    SceneObject& high = Panel(canvas.Tf(), "high", {0, 0}, {100, 100});
    SceneObject& holder = CornerRect(low.Tf(), "holder", {0, 0}, {100, 100}).Object();
    Panel(holder.Tf(), "deep", {50, 50}, {100, 100});
    const Vec2 both{25, 25}, deepOnly{120, 120}, all{75, 75};

    // Each step changes the tree, then says what a pointer at three places hits.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string atBoth, atAll, atDeepOnly;
    };
    const Step steps[] = {
        {"as made: the later sibling is on top", [] {}, "high", "high", "deep"},
        {"the top one no longer catches pointers", [&] { high.Get<Image>()->SetRaycastTarget(false); }, "low", "deep", "deep"},
        {"it does again", [&] { high.Get<Image>()->SetRaycastTarget(true); }, "high", "high", "deep"},
        {"the lower sibling moves last", [&] { low.Tf().SetAsLastSibling(); }, "low", "deep", "deep"},
        {"its child's holder goes inactive", [&] { holder.SetActive(false); }, "low", "low", ""},
        {"and comes back under a group that lets pointers through",
         [&] {
             holder.SetActive(true);
             holder.AddComponent<UiGroup>().SetBlocksRaycasts(false);
         },
         "low", "low", ""},
        {"the group is disabled", [&] { holder.Get<UiGroup>()->SetEnabled(false); }, "low", "deep", "deep"},
        {"a mask on the lower one clips its child", [&] { low.AddComponent<RectMask>(); }, "low", "deep", ""},
    };
    for (const Step& s : steps) {
        s.change();
        EXPECT_EQ(HitAt(both), s.atBoth) << s.what;
        EXPECT_EQ(HitAt(all), s.atAll) << s.what;
        EXPECT_EQ(HitAt(deepOnly), s.atDeepOnly) << s.what;
    }
}

}  // namespace
}  // namespace Platform::Testing
