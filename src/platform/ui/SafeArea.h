#pragma once
// Fits its rectangle to the device's safe area (free of notches and rounded corners): anchors at
// the safe area's edges as fractions of the screen, no offsets. Follows changes every late frame.
#include "platform/app/Application.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class SafeArea : public Component {
public:
    struct AnchorBox {
        Vec2 min, max;
        bool operator==(const AnchorBox&) const = default;
    };
    // The anchors that put a rectangle on `area` of a full-screen parent. The safe area counts y
    // from the top of the screen, anchors from the bottom.
    static AnchorBox Anchors(const ScreenRect& area, int screenWidth, int screenHeight);

    // Applies the current safe area now if it differs from the one last applied.
    void Refresh();
    ScreenRect LastApplied() const { return _applied; }

protected:
    void OnCreate() override { Refresh(); }
    void OnLateFrame() override { Refresh(); }

private:
    ScreenRect _applied{};
    int _screenWidth = 0, _screenHeight = 0;
    bool _hasApplied = false;
};

}  // namespace Platform
