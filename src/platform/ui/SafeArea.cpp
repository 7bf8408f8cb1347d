/*
 * Converts the safe area from pixels to anchor fractions and puts them on the object's rectangle,
 * skipping the work while area and screen size stay the same.
 */
#include "platform/ui/SafeArea.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Platform {

// On a 1000 by 2000 screen, an area at y 100 that is 1000 by 1800 gives anchors (0, 0.05) to (1,
// 0.95).
SafeArea::AnchorBox SafeArea::Anchors(const ScreenRect& area, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return {{0, 0}, {1, 1}};
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float bottom = static_cast<float>(screenHeight - area.y - area.height);
    return {{static_cast<float>(area.x) / w, bottom / h},
            {static_cast<float>(area.x + area.width) / w, static_cast<float>(screenHeight - area.y) / h}};
}

void SafeArea::Refresh() {
    UiRect* rect = Object().Get<UiRect>();
    const Application& app = Application::Current();
    const ScreenRect area = app.safeArea();
    const int w = app.screenWidth(), h = app.screenHeight();
    // Leaves the remembered state untouched, so a later call tries again.
    if (!rect || w <= 0 || h <= 0) return;
    if (_hasApplied && area == _applied && w == _screenWidth && h == _screenHeight) return;
    _applied = area;
    _screenWidth = w;
    _screenHeight = h;
    _hasApplied = true;
    const AnchorBox anchors = Anchors(area, w, h);
    rect->SetAnchors(anchors.min, anchors.max);
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace Platform
