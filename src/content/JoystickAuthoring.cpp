/*
 * Describes the canvas, stick and knob in a template, instantiates it at once and hands back the
 * joystick component that sits on the stick. The knob is a child of the stick, so its position is
 * relative to the stick and it moves along with it.
 */
#include "content/JoystickAuthoring.h"

#include "input/VirtualJoystick.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Core::Controller {
namespace {

using Platform::SceneObject;

// The stick reads the pointer itself: its images never catch pointer events meant for buttons.
void PassThroughImage(SceneObject& o, Platform::Color color) {
    auto& image = o.AddComponent<Platform::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

}  // namespace

VirtualJoystick& BuildJoystick(Platform::Transform* parent, const JoystickLayout& layout) {
    // Built as one template so the stick's creation sees every authored value.
    const Platform::Template recipe("CanvasJoystick", [layout](SceneObject& root) {
        auto& canvas = root.AddComponent<Platform::Canvas>();
        canvas.SetSortingOrder(layout.sortingOrder);

        SceneObject& stick = SceneObject::Create("Joystick", &root.Tf());
        auto& rect = stick.AddComponent<Platform::UiRect>();
        // Both anchors meet at the bottom centre, so the rest position is measured from there and
        // the size delta is the stick's whole size: 300 by 300, resting 420 up, with the default
        // layout.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetSizeDelta({layout.stickSize, layout.stickSize});
        rect.SetAnchoredPosition(layout.restPosition);
        stick.AddComponent<Platform::UiGroup>();
        PassThroughImage(stick, {1, 1, 1, 0.35f});

        SceneObject& knob = SceneObject::Create("Knob", &stick.Tf());
        auto& knobRect = knob.AddComponent<Platform::UiRect>();
        knobRect.SetSizeDelta({layout.knobSize, layout.knobSize});
        PassThroughImage(knob, {1, 1, 1, 0.8f});

        auto& joystick = stick.AddComponent<VirtualJoystick>();
        joystick.FixePosition = false;
        joystick.IsCircularVisualizer = false;
        joystick._fingerVisualizer = knobRect;
    });
    SceneObject& root = Platform::Instantiate(recipe, parent);
    // The name must match the one given to the stick in the recipe, since the result is used
    // without a check. The component belongs to the scene, so the reference lasts only as long as
    // its object.
    return *root.FindChild("Joystick")->Get<VirtualJoystick>();
}

}  // namespace Core::Controller
