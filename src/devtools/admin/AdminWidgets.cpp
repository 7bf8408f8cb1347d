/*
 * Builds the two composite controls of the admin screen from the shared authoring helpers. Each
 * function creates the child objects, adds the component that drives them and connects the two,
 * leaving the caller to attach what happens on use.
 */
#include "devtools/admin/AdminWidgets.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiRect.h"
#include "ui/ToggleButton.h"

namespace Admin::AdminWidgets {

using namespace Platform;
using namespace Core::UiAuthoring;

namespace {

// Fills the parent but for 14 units at the left and right, so text keeps off the box's edges: a
// box 320 wide leaves 292.
SceneObject& Inset(SceneObject& parent, const char* name) {
    SceneObject& o = Stretched(parent, name);
    UiRect& r = *o.Get<UiRect>();
    r.SetOffsetMin({14, 0});
    r.SetOffsetMax({-14, 0});
    return o;
}

}  // namespace

TextField& Input(SceneObject& object, const std::string& placeholder) {
    Box(object, Color::White(), true);
    auto& field = object.AddComponent<TextField>();
    field.SetPlaceholder(&Label(Inset(object, "Placeholder"), placeholder, kTextSize, kHint, UiAlignment::MiddleLeft));
    field.SetTextComponent(&Label(Inset(object, "Text"), "", kTextSize, kInk, UiAlignment::MiddleLeft));
    return field;
}

Switch LabelledSwitch(SceneObject& parent, const std::string& name, const Place& place, const std::string& label) {
    // The label gives up 220 of the row's width: 200 for the switch and 20 as a gap. A row 900
    // wide gets a label of 680, so rows must be wider than 220.
    SceneObject& row = Node(parent, name, place);
    Label(Node(row, "Label", {{0, 0.5f}, {0, 0}, {place.size.x - 220, place.size.y}}), label, kTextSize, Color::White(),
          UiAlignment::MiddleLeft);
    // The button's own caption stays empty because the ON and OFF texts added below take its
    // place.
    Button& button = LabelledButton(row, "Switch", {{1, 0.5f}, {0, 0}, {200, place.size.y}}, kButton, "", kTextSize);
    auto& toggle = button.Object().AddComponent<Core::ToggleButton>();
    toggle._buttonImage = button.Object().Get<Image>();
    toggle._useText = true;
    toggle._textOn = &Label(Stretched(button.Object(), "On"), "ON", kTextSize);
    toggle._textOff = &Label(Stretched(button.Object(), "Off"), "OFF", kTextSize);
    return {&toggle, &button};
}

}  // namespace Admin::AdminWidgets
