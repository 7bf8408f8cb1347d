/*
 * Assembles one row of the tweakables list out of scene objects and stores the parts its
 * TweakableDisplayer works with in that component's fields. Build adds the displayer to the root
 * first, then creates the title, the current value, the three alternative inputs and the three
 * buttons under it, linking each as it goes. Template wraps Build, so that whoever needs rows
 * holds a template and not this code.
 */
#include "devtools/TweakableRowAuthoring.h"

#include "devtools/TweakableDisplayer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRect.h"
#include "ui/UiAuthoring.h"

namespace Core::TweakableRow {
namespace {

using namespace Platform;
using namespace Core::UiAuthoring;

constexpr Color kRowColor{0.93f, 0.93f, 0.9f, 1};
constexpr Color kInputColor{1, 1, 1, 1};
constexpr Color kInk{0.1f, 0.1f, 0.1f, 1};
constexpr Color kHint{0.55f, 0.55f, 0.55f, 1};
constexpr Color kButton{0.25f, 0.45f, 0.75f, 1};
constexpr float kTextSize = 30;
// Where the three inputs sit, one at a time.
const Place kInputPlace{{0, 0}, {20, 20}, {500, 80}};

// A child that fills its parent except for 12 units on the left and right, so text does not touch
// the edges of its box. The layer is copied from the parent.
SceneObject& Inset(SceneObject& parent, const char* name) {
    SceneObject& o = SceneObject::Create(name, &parent.Tf());
    o.SetLayer(parent.Layer());
    UiRect& r = o.AddComponent<UiRect>();
    r.Stretch();
    r.SetOffsetMin({12, 0});
    r.SetOffsetMax({-12, 0});
    return o;
}

void Build(SceneObject& root) {
    root.SetLayer(Layers::NameToLayer("UI"));
    UiRect& rect = root.AddComponent<UiRect>();
    // Anchor and pivot are both the middle of the top edge, so a row's position is measured down
    // from the top of its parent.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({kWidth, kHeight});
    Box(root, kRowColor);
    auto& row = root.AddComponent<TweakableDisplayer>();

    Text& title = Label(Node(root, "Title", {{0, 1}, {20, -10}, {580, 80}}), "", kTextSize, kInk, UiAlignment::MiddleLeft);
    title.SetRichTextEnabled(true);
    row.descripion = &title;
    row.currentValue =
        &Label(Node(root, "CurrentValue", {{1, 1}, {-20, -10}, {380, 80}}), "", kTextSize, kInk, UiAlignment::MiddleRight);

    SceneObject& input = Node(root, "InputField", kInputPlace);
    Box(input, kInputColor, true);
    auto& field = input.AddComponent<TextField>();
    field.SetPlaceholder(&Label(Inset(input, "Placeholder"), "", kTextSize, kHint, UiAlignment::MiddleLeft));
    field.SetTextComponent(&Label(Inset(input, "Text"), "", kTextSize, kInk, UiAlignment::MiddleLeft));
    row.inputField = &field;

    // Shares the anchor and position of the other inputs but is a square of 80 rather than 500
    // wide.
    SceneObject& toggle = Node(root, "Toggle", {kInputPlace.anchor, kInputPlace.position, {80, 80}});
    Box(toggle, kInputColor, true);
    auto& onOff = toggle.AddComponent<Toggle>();
    onOff.SetGraphic(&Box(Node(toggle, "Check", {{0.5f, 0.5f}, {0, 0}, {50, 50}}), kButton));
    row.toggleButton = &onOff;

    SceneObject& list = Node(root, "Dropdown", kInputPlace);
    Box(list, kInputColor, true);
    auto& dropdown = list.AddComponent<Dropdown>();
    dropdown.SetCaptionText(&Label(Inset(list, "Caption"), "", kTextSize, kInk, UiAlignment::MiddleLeft));
    row.dropdown = &dropdown;

    // Keep these places in step with kInputPlace: the input ends at 20 + 500 = 520, minus runs
    // from 540 to 630 and plus from 650 to 740.
    row.substractButton = &LabelledButton(root, "Minus", {{0, 0}, {540, 20}, {90, 80}}, kButton, "-", 44);
    row.addButton = &LabelledButton(root, "Plus", {{0, 0}, {650, 20}, {90, 80}}, kButton, "+", 44);
    row.applyButton = &LabelledButton(root, "Apply", {{1, 0}, {-20, 20}, {200, 80}}, kButton, "Apply", kTextSize);
}

}  // namespace

const Platform::Template& Template() {
    // Constructed on the first call and kept until the process ends, so the returned reference
    // stays valid and is shared by its callers.
    static const Platform::Template row("TweakableRow", Build);
    return row;
}

}  // namespace Core::TweakableRow
