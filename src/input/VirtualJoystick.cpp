#include "input/VirtualJoystick.h"

#include <cmath>

#include "input/InputManager.h"
#include "platform/input/Input.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "utils/ICoreGame.h"

namespace Core::Controller {

using Platform::Vec2;
using Platform::Vec3;

void VirtualJoystick::OnCreate() {
    Platform::SceneObject& o = Object();
    // The stick cannot work without its rectangle and its opacity: it brings them when authoring forgot.
    _rectTransform = o.Get<Platform::UiRect>() ? o.Get<Platform::UiRect>() : &o.AddComponent<Platform::UiRect>();
    _anchoredPosition = _rectTransform->AnchoredPosition();
    _canvasGroup = o.Get<Platform::UiGroup>() ? o.Get<Platform::UiGroup>() : &o.AddComponent<Platform::UiGroup>();
    Reset();
}

Vec2 VirtualJoystick::InputDirection() const {
    if (_radius <= 0) return {};  // a stick without width gives no direction rather than NaN
    Vec2 d = _inputDirection / _radius;
    if (NormalizeInputForce) d = d.Normalized();
    if (UseCurve) d = d * _iunputCurve.Evaluate(d.Length());
    return d;
}

bool VirtualJoystick::IsVisible() const {
    const Platform::UiGroup* group = _canvasGroup.Get();
    return group && group->Alpha() > 0 && Object().IsActiveInHierarchy();
}

void VirtualJoystick::Show() {
    if (!IsVisible()) Reset();
    if (Platform::UiGroup* group = _canvasGroup.Get()) group->SetAlpha(1);
}

void VirtualJoystick::Hide() {
    if (FixePosition) return;
    if (Platform::UiGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void VirtualJoystick::Reset() {
    Hide();
    Platform::UiRect* rect = _rectTransform.Get();
    _radius = rect ? rect->Rect().width * 0.5f : 0;
    if (FixePosition && rect) rect->SetAnchoredPosition(_anchoredPosition);
    _clickedOnJoystick = false;
    _inputDirection = {};
    if (Platform::UiRect* knob = _fingerVisualizer.Get()) knob->Tf().SetLocalPosition({0, 0, knob->Tf().LocalPosition().z});
}

std::optional<Vec2> VirtualJoystick::PointerPosition() {
    if (Platform::Input::GetButton()) return Platform::Input::PointerPosition();
    if (Platform::Input::TouchCount() > 0) return Platform::Input::Touch(0);
    return std::nullopt;
}

bool VirtualJoystick::LandsOnAdminPanel(Vec2 screen) {
    const Core::ICoreGame* game = Core::ICoreGame::Instance();
    const Core::InputManager* input = game ? game->InputManager.Get() : nullptr;
    return input && input->IsOnAdminControls(screen);
}

// Below a root canvas world x and y are screen pixels, so the pivot's world position is its pixel.
Vec2 VirtualJoystick::Centre() const {
    Vec3 p = Tf().Position();
    return {p.x, p.y};
}

void VirtualJoystick::OnFrame() {
    const std::optional<Vec2> pointer = PointerPosition();
    if (!pointer) {
        _landing.reset();
        _pressOnPanel = false;
        if (_clickedOnJoystick) {
            Hide();
            Reset();
        }
        return;
    }
    if (!_clickedOnJoystick) {
        // Under the finger where it landed, so that a move within the frame of the press (or the
        // reset frame after it) already steers.
        const Vec2 landed = _landing ? *_landing : Platform::Input::GetButtonDown() ? Platform::Input::PressPosition() : *pointer;
        _landing.reset();
        // A press on the open developer panel is the panel's, to its release.
        if (_pressOnPanel || LandsOnAdminPanel(landed)) {
            _pressOnPanel = true;
            return;
        }
        if (!FixePosition) Tf().SetPosition({landed.x, landed.y, Tf().Position().z});
        _clickedOnJoystick = true;
        Show();
        // A hidden stick was reset by Show: it starts tracking next frame, placed anew where the finger landed.
        if (!_clickedOnJoystick) {
            _landing = landed;
            return;
        }
    }
    InternalizeDirection(*pointer - Centre());
    PlaceKnob();
}

void VirtualJoystick::InternalizeDirection(Vec2 screenOffset) {
    const Platform::UiRect* rect = _rectTransform.Get();
    if (!rect) return;
    Vec2 local = rect->ScreenToLocal(Centre() + screenOffset);
    const float length = local.Length();
    if (length > _radius) local = length > 0 ? local * (_radius / length) : Vec2{};
    _inputDirection = local;
}

void VirtualJoystick::PlaceKnob() {
    Platform::UiRect* knob = _fingerVisualizer.Get();
    if (!knob) return;
    Platform::Transform& tf = knob->Tf();
    const Vec2 at = IsCircularVisualizer ? Vec2{} : _inputDirection;
    tf.SetLocalPosition({at.x, at.y, tf.LocalPosition().z});
    if ((RotateVizualizer || IsCircularVisualizer) && _inputDirection.SqrLength() > 0) {
        // About the view axis, so that the knob's up axis points along the direction.
        const float degrees = std::atan2(-_inputDirection.x, _inputDirection.y) * Platform::Mathf::Rad2Deg;
        tf.SetLocalRotation(Platform::Quat::AngleAxis(degrees, {0, 0, 1}));
    }
}

}  // namespace Core::Controller
