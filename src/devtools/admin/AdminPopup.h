#pragma once
// The admin screen's floating button: it can be dragged anywhere, glides to the nearest screen edge
// when released (a quarter of a second of real time, paused game or not) and opens the admin
// window on a click. It hosts the log console's small pop-up of line counts.
#include <optional>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"

namespace Platform {
class Image;
class LogConsole;
class UiGroup;
class UiRect;
}  // namespace Platform

namespace Admin {

class AdminScreenManager;
class LogCountsView;

class AdminPopup : public Platform::Component,
                   public Platform::PointerClickHandler,
                   public Platform::BeginDragHandler,
                   public Platform::DragHandler,
                   public Platform::EndDragHandler {
public:
    // Authored.
    Platform::Ref<AdminScreenManager> _adminManager;
    Platform::Ref<LogCountsView> _logPopup;

    // Finds its rectangle, image and group on its object, measures itself, sets up the log pop-up.
    void Init();
    void Show();
    void Hide();
    bool IsShown() const;
    // Whether a screen point (pixels) is on the button.
    bool Contains(Platform::Vec2 screen) const;
    void RefreshLogCounts(const Platform::LogConsole& console);

    void OnPointerClick(const Platform::PointerEventData& e) override;
    void OnBeginDrag(const Platform::PointerEventData& e) override;
    void OnDrag(const Platform::PointerEventData& e) override;
    void OnEndDrag(const Platform::PointerEventData& e) override;
    // Glides from where it is to the nearest edge of a `screen`-sized screen.
    void Snap(Platform::Vec2 screen);
    // The edge point a button at `at` glides to (depth 0).
    static Platform::Vec3 SnapTarget(Platform::Vec2 at, Platform::Vec2 halfSize, Platform::Vec2 screen);

    bool IsBeingDragged() const { return _isPopupBeingDragged; }
    bool IsGliding() const { return _glide.has_value(); }
    Platform::Vec2 HalfSize() const { return _halfSize; }
    // Screen pixels (its pivot is its centre).
    Platform::Vec2 Position() const;

protected:
    void OnFrame() override;

private:
    struct Glide {
        Platform::Vec3 from;
        Platform::Vec3 to;
        float t = 0;
    };
    Platform::LogConsole* Console() const;
    void Measure();
    void ScreenSizeChanged();
    Platform::Vec2 ScreenSize() const;

    Platform::Ref<Platform::UiRect> _popupTransform;
    Platform::Ref<Platform::Image> _backgroundImage;
    Platform::Ref<Platform::UiGroup> _canvasGroup;
    Platform::Vec2 _halfSize{};
    Platform::Vec2 _screen{};
    bool _isPopupBeingDragged = false;
    std::optional<Glide> _glide;
};

}  // namespace Admin
