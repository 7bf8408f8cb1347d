// The two-state button: image and texts follow the state, and two toggles come back to the start.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ToggleButton.h"

namespace Core {
namespace {

using Platform::SceneObject;

class ToggleButtonTest : public Platform::Testing::EngineFixture {
protected:
    ToggleButtonTest() {
        button._toggleOn = "on.png";
        button._toggleOff = "off.png";
        button._buttonImage = &root.AddComponent<Platform::Image>();
        button._textOn = &SceneObject::Create("On", &root.Tf()).AddComponent<Platform::Text>("ON");
        button._textOff = &SceneObject::Create("Off", &root.Tf()).AddComponent<Platform::Text>("OFF");
    }
    bool OnShown() const { return button._textOn->Object().IsActiveSelf(); }
    bool OffShown() const { return button._textOff->Object().IsActiveSelf(); }

    SceneObject& root = SceneObject::Create("Toggle");
    ToggleButton& button = root.AddComponent<ToggleButton>();
};

TEST_F(ToggleButtonTest, ImageAndTextsShowTheStateAndTwoTogglesComeBack) {
    struct Case {
        bool start;
        bool useText;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " useText " << c.useText);
        button.State = c.start;
        button._useText = c.useText;
        button._textOn->Object().SetActive(true);
        button._textOff->Object().SetActive(true);
        std::vector<bool> heard;
        const Platform::UiListenerId id = button.Toggled.AddListener([&](bool s) { heard.push_back(s); });

        button.InitToggle();
        EXPECT_EQ(button._buttonImage->Sprite(), c.start ? "on.png" : "off.png");
        EXPECT_EQ(OnShown(), !c.useText || c.start);
        EXPECT_EQ(OffShown(), !c.useText || !c.start);

        button.Toggle();
        EXPECT_EQ(button.State, !c.start);
        EXPECT_EQ(button._buttonImage->Sprite(), c.start ? "off.png" : "on.png");
        EXPECT_EQ(OnShown(), !c.useText || !c.start);
        EXPECT_EQ(OffShown(), !c.useText || c.start);

        button.Toggle();
        EXPECT_EQ(button.State, c.start);
        EXPECT_EQ(button._buttonImage->Sprite(), c.start ? "on.png" : "off.png");
        EXPECT_EQ(OnShown(), !c.useText || c.start);
        EXPECT_EQ(heard, (std::vector<bool>{!c.start, c.start}));
        button.Toggled.RemoveListener(id);
    }
}

}  // namespace
}  // namespace Core
