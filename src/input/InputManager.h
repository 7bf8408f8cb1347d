#pragma once
// The framework's pointer input: turns the platform's pointer state into the questions a touch game
// asks (a click this frame, inside the playable area, a quick tap, a drag and how far). The mouse's
// primary button and a single touch count alike; two fingers are refused; one drag at a time.
// The core manager calls DoUpdate early in its tick and DoUpdateAfterAll at its very end.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class UiRect;
}

namespace Core {

class ICoreGame;

class InputManager : public Platform::Component {
public:
    // Authored: screen areas that are not playable (buttons, panels), and the admin panel's area.
    std::vector<Platform::Ref<Platform::UiRect>> allUIRect;
    Platform::Ref<Platform::UiRect> AdminPanelRect;
    // Registered by the screen that owns the developer panel: whether the panel is open. While
    // none is registered no panel can be open and nothing is in the way.
    std::function<bool()> isAdminPanelOpen;
    // Registered with it: whether a screen point is on the developer panel's floating button
    // while it shows (a drag of the button moves the button, not the mower).
    std::function<bool(Platform::Vec2)> isOnAdminButton;

    static constexpr float TimeMaxQuickClick = 1.0f;

    void Init(ICoreGame& game_);
    void DoUpdate();
    void DoUpdateAfterAll();
    void OnStartNewGame() { _wasClickReleasedAfterStart = false; }

    bool IsPlatformMobile() const;
    bool IsPlatformKeyboard() const { return !IsPlatformMobile(); }
    bool IsPlatformEditor() const;
    // For callers that turn drag pixels into movement: phones report many more pixels per gesture.
    float ScaleDrag() const { return IsPlatformMobile() ? 0.25f : 1.0f; }

    bool IsClickAndReleaseFast() const;
    bool IsNotDragging(float distMaxDragPixels) const;
    bool IsClickReleased() const;
    bool IsClickInPlayableArea();
    bool IsInPlayableArea();
    // The admin panel is open and `screen` (pixels) lies on it: the touch is the panel's.
    // On the open developer panel, or on its floating button: touches there are not the game's.
    bool IsOnAdminControls(Platform::Vec2 screen) const;
    bool IsOnOpenAdminPanel(Platform::Vec2 screen) const;
    bool IsMouseLeft() const;
    Platform::Vec3 PosClick() const;

    bool IsHeldOneButton() const { return _isHeldOneButton; }
    bool WasClickReleasedAfterStart() const { return _wasClickReleasedAfterStart; }
    void SetWasClickReleasedAfterStart(bool value) { _wasClickReleasedAfterStart = value; }
    bool IsDragging() const { return _isDragging; }
    // Per-frame movement, reversed and laid onto the ground plane (screen x to x, y to z), times
    // the frame time; zero unless dragging.
    Platform::Vec3 DragOffsetLastFrame() const { return _dragOffsetLastFrame; }
    // Screen pixels since the drag started; zero unless dragging.
    Platform::Vec3 DragOffsetTotal() const { return _dragOffsetTotal; }
    // Grows with every DoUpdate; a press restarts it.
    float TimeSinceLastClickDown() const { return _timeSinceLastClickDown; }
    // Engine frame in which the last drag ended, -1 before the first.
    int64_t FrameStopDragging() const { return _frameStopDragging; }

private:
    static bool IsTwoFingers();
    // A press this frame (never with two fingers); restarts the quick-tap timer.
    bool IsClick();

    ICoreGame* _game = nullptr;
    float _timeSinceLastClickDown = 0;
    bool _isDragging = false;
    Platform::Vec3 _posPreviousClick{};
    Platform::Vec3 _posStartDrag{};
    Platform::Vec3 _dragOffsetLastFrame{};
    Platform::Vec3 _dragOffsetTotal{};
    int64_t _frameStopDragging = -1;
    bool _isHeldOneButton = false;
    bool _wasClickReleasedAfterStart = false;
};

}  // namespace Core
