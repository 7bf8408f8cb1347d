/*
 * Turns the polled pointer state into answers about clicks and into one drag. DoUpdate opens a
 * drag on a press in the playable area and measures it from the next call on; DoUpdateAfterAll
 * closes it. Code that runs between the two therefore still sees the drag and its final offsets in
 * the frame of the release. Asking about a click or the playable area can also change state: the
 * quick-tap timer or the saved first interaction.
 */
#include "input/InputManager.h"

#include "data/SaveManager.h"
#include "platform/app/Application.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/UiRect.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

using Platform::Input;

Platform::Vec3 PointerNow() {
    Platform::Vec2 p = Input::PointerPosition();
    return {p.x, p.y, 0};
}

}  // namespace

void InputManager::Init(ICoreGame& game_) { _game = &game_; }

bool InputManager::IsPlatformMobile() const { return Platform::Application::Current().isMobile(); }

bool InputManager::IsPlatformEditor() const {
    return Platform::Application::Current().platform() == Platform::RuntimePlatform::EditorTooling;
}

bool InputManager::IsTwoFingers() { return Input::TouchCount() == 2; }

bool InputManager::IsClick() {
    if (IsTwoFingers()) return false;
    if (!Input::GetButtonDown()) return false;
    _timeSinceLastClickDown = 0;
    return true;
}

// The limit is inclusive: a release exactly 1 second after the press still counts.
bool InputManager::IsClickAndReleaseFast() const {
    if (IsTwoFingers()) return false;
    if (_timeSinceLastClickDown > TimeMaxQuickClick) return false;
    return Input::GetButtonUp();
}

// True without a drag. With a limit of 10, an offset of (6, 8) has length 10 and already counts as
// dragging.
bool InputManager::IsNotDragging(float distMaxDragPixels) const {
    return !_isDragging || _dragOffsetTotal.Length() < distMaxDragPixels;
}

bool InputManager::IsClickReleased() const { return Input::GetButtonUp(); }

// The order matters: without a press the area is not tested, so no first interaction is recorded.
bool InputManager::IsClickInPlayableArea() { return IsClick() && IsInPlayableArea(); }

bool InputManager::IsInPlayableArea() {
    const Platform::Vec2 p = Input::PointerPosition();
    for (const Platform::Ref<Platform::UiRect>& ref : allUIRect) {
        const Platform::UiRect* rect = ref.Get();
        if (rect && rect->Object().IsActiveInHierarchy() && rect->ContainsScreenPoint(p)) return false;
    }
    if (IsOnAdminControls(p)) return false;
    // Reached only when nothing covers the pointer. The flag is written once; without a game or
    // save manager the answer is still true.
    if (SaveManager* save = _game ? _game->SaveManager.Get() : nullptr; save && !save->HasDoneFirstInteraction())
        save->SetHasDoneFirstInteraction(true);
    return true;
}

bool InputManager::IsOnOpenAdminPanel(Platform::Vec2 screen) const {
    // The callback is tested before it is called, since calling an empty std::function throws.
    return isAdminPanelOpen && isAdminPanelOpen() && AdminPanelRect && AdminPanelRect->ContainsScreenPoint(screen);
}

bool InputManager::IsOnAdminControls(Platform::Vec2 screen) const {
    return IsOnOpenAdminPanel(screen) || (isOnAdminButton && isOnAdminButton(screen));
}

bool InputManager::IsMouseLeft() const {
    return Input::PointerPosition().x < Platform::Application::Current().screenWidth() * 0.5f;
}

Platform::Vec3 InputManager::PosClick() const { return PointerNow(); }

void InputManager::DoUpdate() {
    const bool mobile = IsPlatformMobile();
    const bool oneTouch = Input::TouchCount() == 1;
    // On mobile a second finger ends the hold; elsewhere the touch count is ignored.
    _isHeldOneButton = Input::GetButton() && (!mobile || oneTouch);
    if (!_wasClickReleasedAfterStart && Input::GetButtonUp()) _wasClickReleasedAfterStart = true;

    const bool wasDragging = _isDragging;
    const float dt = Platform::Time::frameDelta();
    if (!wasDragging) {
        // No distance threshold: callers tell a tap from a drag with IsNotDragging or IsClickAndReleaseFast.
        if ((!mobile || oneTouch) && IsClick() && IsInPlayableArea()) {
            _isDragging = true;
            _posPreviousClick = PointerNow();
            // Stays fixed for the whole drag, while _posPreviousClick moves on with each update.
            _posStartDrag = _posPreviousClick;
        }
    } else {
        const Platform::Vec3 now = PointerNow();
        // Moving from (100, 200) to (110, 230) in 0.02 s gives (-10, 0, -30) * 0.02 = (-0.2, 0,
        // -0.6).
        _dragOffsetLastFrame = Platform::Vec3(_posPreviousClick.x - now.x, 0, _posPreviousClick.y - now.y) * dt;
        _dragOffsetTotal = now - _posStartDrag;
        _posPreviousClick = now;
    }
    // Added after the press check, so the frame of a press ends with dt on the timer, not 0.
    _timeSinceLastClickDown += dt;
}

void InputManager::DoUpdateAfterAll() {
    if (!_isDragging) return;
    // On mobile a second finger ends the drag just as lifting the first does.
    const bool ended = IsPlatformMobile() ? Input::TouchCount() != 1 : Input::GetButtonUp();
    if (!ended) return;
    _isDragging = false;
    _dragOffsetLastFrame = {};
    _dragOffsetTotal = {};
    _frameStopDragging = static_cast<int64_t>(Platform::Time::frameCount());
}

}  // namespace Core
