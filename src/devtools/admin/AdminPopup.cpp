/*
 * Runs a floating button that follows the pointer while dragged and then glides to a screen edge.
 * OnBeginDrag raises the drag flag and drops any glide, OnDrag moves the button, and OnEndDrag
 * calls Snap, which records a glide that OnFrame advances. Showing the button or changing the
 * screen size measures it again and snaps it too. Init has to run first, since it finds the
 * rectangle and group the other methods use.
 */
#include "devtools/admin/AdminPopup.h"

#include <cmath>

#include "devtools/admin/AdminScreenManager.h"
#include "devtools/admin/LogConsoleView.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/LogConsole.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Admin {

using Platform::Vec2;
using Platform::Vec3;
namespace Mathf = Platform::Mathf;

void AdminPopup::Init() {
    Platform::SceneObject& o = Object();
    _popupTransform = o.Get<Platform::UiRect>();
    _backgroundImage = o.Get<Platform::Image>();
    _canvasGroup = o.Get<Platform::UiGroup>() ? o.Get<Platform::UiGroup>() : &o.AddComponent<Platform::UiGroup>();
    Measure();
    _screen = ScreenSize();
    if (Platform::LogConsole* console = Console()) console->InitializePopup();
}

void AdminPopup::Measure() {
    const Platform::UiRect* rect = _popupTransform.Get();
    if (!rect) return;
    Platform::Canvas* canvas = Object().GetInParents<Platform::Canvas>(true);
    // Positions are in screen pixels but the size is in canvas units, so the root canvas scale
    // converts it: 130 units at scale 0.5 give a half size of 32.5 pixels.
    const float scale = canvas ? canvas->RootCanvas().Tf().LossyScale().x : 1;
    _halfSize = rect->SizeDelta() * 0.5f * scale;
}

Vec2 AdminPopup::ScreenSize() const {
    const Platform::Application& app = Platform::Application::Current();
    return {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
}

void AdminPopup::Show() {
    if (Platform::UiGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (Platform::LogConsole* console = Console()) console->ResetPopup();
    ScreenSizeChanged();
}

void AdminPopup::Hide() {
    // Hides through the group and leaves the object active. Clearing the drag flag below matters
    // because OnPointerClick ignores clicks while it is set.
    if (Platform::UiGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    _isPopupBeingDragged = false;
}

bool AdminPopup::IsShown() const {
    const Platform::UiGroup* group = _canvasGroup.Get();
    return Object().IsActiveInHierarchy() && group && group->Alpha() > 0 && group->BlocksRaycasts();
}

bool AdminPopup::Contains(Platform::Vec2 screen) const {
    const Platform::UiRect* rect = _popupTransform.Get();
    return rect && rect->ContainsScreenPoint(screen);
}

Platform::LogConsole* AdminPopup::Console() const {
    const AdminScreenManager* admin = _adminManager.Get();
    return admin ? admin->_debugLogManager : nullptr;
}

void AdminPopup::RefreshLogCounts(const Platform::LogConsole& console) {
    if (LogCountsView* counts = _logPopup.Get()) counts->Refresh(console);
}

Vec2 AdminPopup::Position() const {
    const Vec3 p = Tf().Position();
    return {p.x, p.y};
}

void AdminPopup::OnPointerClick(const Platform::PointerEventData&) {
    // A click that arrives during a drag belongs to the drag and must not open the window. Snap
    // lowers the flag.
    if (_isPopupBeingDragged) return;
    if (AdminScreenManager* admin = _adminManager.Get()) admin->ShowAdminWindow();
}

void AdminPopup::OnBeginDrag(const Platform::PointerEventData&) {
    _isPopupBeingDragged = true;
    // Otherwise OnFrame would go on pulling the button towards the edge against the pointer.
    _glide.reset();
}

void AdminPopup::OnDrag(const Platform::PointerEventData& e) {
    Tf().SetPosition({e.position.x, e.position.y, Tf().Position().z});
}

void AdminPopup::OnEndDrag(const Platform::PointerEventData&) { Snap(ScreenSize()); }

// The nearer pair of edges fixes one coordinate, and the other is clamped so the button stays
// wholly on screen. At (100, 900) with half size 50 on a 1080 by 1920 screen, the side distance is
// 100 and the vertical one 900, so the target is (50, 900). A tie goes to the top or bottom.
Vec3 AdminPopup::SnapTarget(Vec2 at, Vec2 halfSize, Vec2 screen) {
    const float w = screen.x;
    const float h = screen.y;
    const float horizontal = std::min(at.x, std::fabs(at.x - w));
    const float vertical = std::min(std::fabs(at.y), std::fabs(at.y - h));
    if (horizontal < vertical) {
        const float x = at.x < std::fabs(at.x - w) ? halfSize.x : w - halfSize.x;
        return {x, Mathf::Clamp(at.y, halfSize.y, h - halfSize.y), 0};
    }
    const float y = std::fabs(at.y) < std::fabs(at.y - h) ? halfSize.y : h - halfSize.y;
    return {Mathf::Clamp(at.x, halfSize.x, w - halfSize.x), y, 0};
}

void AdminPopup::Snap(Vec2 screen) {
    _glide = Glide{Tf().Position(), SnapTarget(Position(), _halfSize, screen), 0};
    _isPopupBeingDragged = false;
}

void AdminPopup::ScreenSizeChanged() {
    Measure();
    // Stored before the glide starts; if it stayed old, OnFrame would see a difference every frame
    // and restart the glide each time.
    _screen = ScreenSize();
    Snap(_screen);
}

void AdminPopup::OnFrame() {
    if (_glide) {
        // Real time: the glide ends on time at any time scale.
        _glide->t += 4 * Platform::Time::realFrameDelta();
        // The last step may carry t past 1, for example to 1.1; the clamp makes that frame land
        // exactly on the target before the glide is dropped.
        Tf().SetPosition(Vec3::Lerp(_glide->from, _glide->to, Mathf::Clamp01(_glide->t)));
        if (_glide->t >= 1) _glide.reset();
    }
    if (ScreenSize() != _screen) ScreenSizeChanged();
}

}  // namespace Admin
