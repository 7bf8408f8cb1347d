/*
 * Repaints the joystick's images with round sprites and new colours, leaving sizes, positions and
 * input settings as the builder made them.
 */
#include "content/HudLooks.h"

#include <string>

#include "input/VirtualJoystick.h"
#include "platform/graphics/SpriteArt.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Content {

using Platform::SpriteArt;

namespace {

void Paint(Platform::SceneObject& o, std::string_view sprite, Platform::Color color) {
    // An object without an image is left unchanged.
    if (Platform::Image* image = o.Get<Platform::Image>()) {
        image->SetSprite(std::string(sprite));
        image->SetColor(color);
    }
}

}  // namespace

void RoundJoystick(Core::Controller::VirtualJoystick& joystick) {
    Paint(joystick.Object(), SpriteArt::kRing, {1, 1, 1, 0.7f});
    // The knob is found through the stick's own reference and skipped when unset.
    if (Platform::UiRect* knob = joystick._fingerVisualizer.Get()) Paint(knob->Object(), SpriteArt::kCircle, {1, 1, 1, 0.9f});
}

}  // namespace Content
