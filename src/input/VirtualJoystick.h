#pragma once
// The on-screen stick the player steers with: a rectangle on a screen-space canvas, with an opacity
// group and a child knob. It reads the pointer itself every frame, paused or not (its readers ask
// whether the game runs), and offers one result: InputDirection, of length 1 at full deflection.
// Its pivot is its centre: directions are measured from it.
#include <optional>

#include "platform/animation/FloatCurve.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class UiGroup;
class UiRect;
}  // namespace Platform

namespace Core::Controller {

class VirtualJoystick : public Platform::Component {
public:
    // Authored.
    bool IsCircularVisualizer = true;  // the knob stays centred and only turns toward the direction
    bool RotateVizualizer = false;     // turn the knob toward the direction
    bool FixePosition = true;          // false: shows up under the finger and hides on release
    bool NormalizeInputForce = false;  // any deflection gives a direction of length 1
    bool UseCurve = false;             // scale the direction by _iunputCurve(deflection)
    Platform::FloatCurve _iunputCurve = Platform::FloatCurve::Linear(0, 0, 1, 1);
    Platform::Ref<Platform::UiRect> _fingerVisualizer;

    // Length 1 at full deflection, less inside the stick (before the response curve).
    Platform::Vec2 InputDirection() const;
    bool IsVisible() const;
    void Show();
    // Only a floating stick hides.
    void Hide();
    void Reset();

    bool IsTracking() const { return _clickedOnJoystick; }
    float Radius() const { return _radius; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static std::optional<Platform::Vec2> PointerPosition();
    static bool LandsOnAdminPanel(Platform::Vec2 screen);
    Platform::Vec2 Centre() const;
    void InternalizeDirection(Platform::Vec2 screenOffset);
    void PlaceKnob();

    Platform::Vec2 _anchoredPosition{};
    Platform::Ref<Platform::UiRect> _rectTransform;
    Platform::Ref<Platform::UiGroup> _canvasGroup;
    Platform::Vec2 _inputDirection{};  // knob offset in the stick's local space, at most _radius long
    float _radius = 0;
    bool _clickedOnJoystick = false;
    bool _pressOnPanel = false;
    std::optional<Platform::Vec2> _landing;  // where the finger landed, while the stick takes its reset frame
};

}  // namespace Core::Controller
