/*
 * Creates the screens' UI elements from a few building blocks. Node and Stretched make child
 * objects with a rectangle, Box and Label add a graphic to an object that exists, and
 * LabelledButton combines them. Each returns what it made, so the caller can set it up further.
 */
#include "ui/UiAuthoring.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Core::UiAuthoring {

using namespace Platform;

namespace {
int UiLayer() {
    // Looked up on the first call and kept for the rest of the run.
    static const int layer = Layers::NameToLayer("UI");
    return layer;
}
}  // namespace

SceneObject& Node(SceneObject& parent, const std::string& name, const Place& place) {
    SceneObject& o = SceneObject::Create(name, &parent.Tf());
    o.SetLayer(UiLayer());
    UiRect& r = o.AddComponent<UiRect>();
    r.SetAnchors(place.anchor, place.anchor);
    // With the pivot equal to the anchor, an anchor of {0, 1} and a position of {24, -24} put the
    // top-left corner 24 units in from the parent's top-left corner.
    r.SetPivot(place.anchor);
    r.SetSizeDelta(place.size);
    r.SetAnchoredPosition(place.position);
    return o;
}

SceneObject& Stretched(SceneObject& parent, const std::string& name) {
    SceneObject& o = SceneObject::Create(name, &parent.Tf());
    o.SetLayer(UiLayer());
    o.AddComponent<UiRect>().Stretch();
    return o;
}

Image& Box(SceneObject& object, Color color, bool blocks) {
    Image& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetRaycastTarget(blocks);
    return image;
}

Text& Label(SceneObject& object, const std::string& text, float size, Color color, UiAlignment alignment) {
    Text& t = object.AddComponent<Text>(text);
    t.SetFontSize(size);
    t.SetColor(color);
    t.SetAlignment(alignment);
    t.SetRaycastTarget(false);
    return t;
}

Button& LabelledButton(SceneObject& parent, const std::string& name, const Place& place, Color color, const std::string& label,
                       float labelSize) {
    SceneObject& o = Node(parent, name, place);
    // The box catches the pointer for the button, while the label over it lets presses through.
    Box(o, color, true);
    Label(Stretched(o, "Label"), label, labelSize);
    return o.AddComponent<Button>();
}

}  // namespace Core::UiAuthoring
