/*
 * Describes how a gamestat override row is built and offers it as a template. Build lays out the
 * root, button and input and stores them in the OverrideRow component, which is where the admin
 * screen finds them after instantiating; it then writes the caption and attaches the listener
 * itself.
 */
#include "devtools/admin/OverrideRowAuthoring.h"

#include "devtools/admin/AdminWidgets.h"
#include "devtools/admin/OverrideRow.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/UiRect.h"
#include "ui/UiAuthoring.h"

namespace Admin::OverrideRowAuthoring {
namespace {

using namespace Platform;
using namespace Core::UiAuthoring;

void Build(SceneObject& root) {
    root.SetLayer(Layers::NameToLayer("UI"));
    UiRect& rect = root.AddComponent<UiRect>();
    // Anchors and pivot at the top centre make the row hang down from its parent's top edge.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({kWidth, kHeight});
    auto& row = root.AddComponent<OverrideRow>();
    // 560 for the button and 320 for the input leave a gap of 20 in the row's 900.
    Button& button = LabelledButton(root, "Button", {{0, 0.5f}, {0, 0}, {560, kHeight}}, AdminWidgets::kButton, "", 30);
    row.button = &button;
    // Relies on LabelledButton making its label the button's first child.
    row.caption = button.Object().Tf().GetChild(0)->Object().Get<Text>();
    row.valueField = &AdminWidgets::Input(Node(root, "Value", {{1, 0.5f}, {0, 0}, {320, kHeight}}), "value");
}

}  // namespace

const Platform::Template& Template() {
    // Made on the first call and shared by every later one, so the returned reference stays valid.
    static const Platform::Template kTemplate("OverrideRow", Build);
    return kTemplate;
}

}  // namespace Admin::OverrideRowAuthoring
