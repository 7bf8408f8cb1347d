#pragma once
// Small builders for the screens' element trees: rectangles placed by anchor, boxes, labels and
// buttons with the project's look.
#include <string>

#include "platform/math/Vec.h"
#include "platform/ui/UiAlignment.h"

namespace Platform {
class Button;
class Image;
class SceneObject;
class Text;
class UiRect;
}  // namespace Platform

namespace Core::UiAuthoring {

// Where a rectangle goes: the point of the parent it hangs on (anchors and pivot alike), its
// offset from there and its size.
struct Place {
    Platform::Vec2 anchor{0.5f, 0.5f};
    Platform::Vec2 position{0, 0};
    Platform::Vec2 size{100, 100};
};

Platform::SceneObject& Node(Platform::SceneObject& parent, const std::string& name, const Place& place);
// Fills its parent.
Platform::SceneObject& Stretched(Platform::SceneObject& parent, const std::string& name);
// A plain coloured rectangle; it does not catch pointers unless `blocks`.
Platform::Image& Box(Platform::SceneObject& object, Platform::Color color, bool blocks = false);
// A text that never catches pointers.
Platform::Text& Label(Platform::SceneObject& object, const std::string& text, float size,
                      Platform::Color color = Platform::Color::White(),
                      Platform::UiAlignment alignment = Platform::UiAlignment::MiddleCenter);
// A coloured button with a centred label as its child "Label".
Platform::Button& LabelledButton(Platform::SceneObject& parent, const std::string& name, const Place& place,
                                 Platform::Color color, const std::string& label, float labelSize);

// The palette.
// Opaque: the HUD's panels read the same over sky, lawn or flower bed.
constexpr Platform::Color kShade{0.1f, 0.2f, 0.33f, 1};
constexpr Platform::Color kBackdrop{0.02f, 0.05f, 0.02f, 0.6f};
constexpr Platform::Color kGo{0.22f, 0.72f, 0.3f, 1};
constexpr Platform::Color kWindow{0.12f, 0.2f, 0.13f, 0.95f};
constexpr Platform::Color kClose{0.82f, 0.32f, 0.28f, 1};
constexpr Platform::Color kCoin{1.0f, 0.8f, 0.15f, 1};
constexpr Platform::Color kFill{0.45f, 0.9f, 0.35f, 1};
constexpr Platform::Color kBadge{0.2f, 0.55f, 0.25f, 1};

}  // namespace Core::UiAuthoring
