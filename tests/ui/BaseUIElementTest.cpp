/*
 * Checks how BaseUIElement::Create turns a template into an element under a parent. BadgeTemplate
 * supplies a 200 by 50 rectangle with a scale of 3, and Badge counts its initialisations, so the
 * tests can see what Create measured, reset and stretched. One test takes the default fitting, the
 * other turns it off and also tries a template that has no Badge.
 */
#include "platform/support/EngineFixture.h"
#include "platform/ui/UiRect.h"
#include "ui/BaseUIElement.h"

namespace Core::Testing {
namespace {

using Platform::SceneObject;
using Platform::Vec2;

class Badge : public BaseUIElement {
public:
    int inits = 0;
    // The base Init still has to run, as the tests read Width and Height after it.
    void Init() override {
        BaseUIElement::Init();
        ++inits;
    }
};

Platform::Template BadgeTemplate() {
    return Platform::Template("Badge", [](SceneObject& root) {
        auto& rect = root.AddComponent<Platform::UiRect>();
        rect.SetSizeDelta({200, 50});
        root.AddComponent<Badge>().myRectTransform = &rect;
        // Anything but 1 would do: it lets the test see that Create sets the scale back.
        root.Tf().SetLocalScale({3, 3, 3});
    });
}

using BaseUIElements = Platform::Testing::EngineFixture;

TEST_F(BaseUIElements, CreateMeasuresOnceAtScaleOneAndFillsTheParent) {
    SceneObject& parent = SceneObject::Create("Container");
    parent.AddComponent<Platform::UiRect>().SetSizeDelta({600, 400});
    Badge* badge = BaseUIElement::Create<Badge>(BadgeTemplate(), parent.Tf());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Tf().Parent(), &parent.Tf());
    EXPECT_EQ(badge->Tf().LocalScale(), Platform::Vec3(1, 1, 1));
    EXPECT_EQ(badge->inits, 1);
    EXPECT_EQ(badge->Width, 200.0f) << "measured before it was stretched";
    EXPECT_EQ(badge->Height, 50.0f);
    Platform::UiRect& rect = *badge->myRectTransform;
    EXPECT_EQ(rect.AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(rect.Size(), Vec2(600, 400));
    // The rectangle is 600 wide by now, so measuring again would show up as 600 instead of 200.
    badge->Init();
    EXPECT_EQ(badge->Width, 200.0f) << "a second Init keeps the first measure";
}

TEST_F(BaseUIElements, CreateWithoutFittingKeepsTheTemplateRectangle) {
    SceneObject& parent = SceneObject::Create("Container");
    parent.AddComponent<Platform::UiRect>().SetSizeDelta({600, 400});
    Badge* badge = BaseUIElement::Create<Badge>(BadgeTemplate(), parent.Tf(), false);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->myRectTransform->Size(), Vec2(200, 50));
    // A template whose root lacks the requested component yields null, not a half-built element.
    EXPECT_EQ(BaseUIElement::Create<Badge>(Platform::Template("Empty", [](SceneObject&) {}), parent.Tf()), nullptr);
}

}  // namespace
}  // namespace Core::Testing
