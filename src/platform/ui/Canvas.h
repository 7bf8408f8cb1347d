#pragma once
// A screen-space overlay canvas. A root canvas (one with no canvas above it) covers the screen: its
// object sits at the screen's centre in world space, scaled so one canvas unit is ScaleFactor()
// pixels. World x and y of everything below it are therefore screen pixels (origin bottom-left).
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiArea.h"

namespace Platform {

enum class CanvasScaleMode {
    ConstantPixelSize,    // ScaleFactor() is the constant scale, whatever the screen
    ScaleWithScreenSize,  // the reference resolution is stretched to the screen
};

class Canvas : public Component {
public:
    static constexpr Vec2 kDefaultReferenceResolution{1080, 1920};

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    CanvasScaleMode ScaleMode() const { return _mode; }
    void SetScaleMode(CanvasScaleMode mode);
    Vec2 ReferenceResolution() const { return _reference; }
    void SetReferenceResolution(Vec2 resolution);
    // 0 fits the reference width to the screen width, 1 the heights; values between blend the two.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    float ConstantScaleFactor() const { return _constantScale; }
    void SetConstantScaleFactor(float scale);

    // Pixels per canvas unit.
    float ScaleFactor() const;
    // The screen in pixels, and the canvas in canvas units.
    Vec2 ScreenSize() const;
    Vec2 Size() const;
    // The canvas rectangle in its own local space, centred on its origin.
    UiArea Area() const;
    // Changes whenever Area() does, so rectangles below know when to lay out again.
    uint64_t AreaStamp() const { return _stamp; }

    // No canvas above this one: it owns the screen and the draw order.
    bool IsRoot() const;
    Canvas& RootCanvas();

    // Reads the screen size again and, when it or a scaler setting changed, re-places the canvas
    // and lays out everything below it. Runs every late frame; call it to see a change at once.
    void Refresh();

    // Active root canvases in draw order: lower sorting order first, then the order they were activated.
    static std::vector<Canvas*> ActiveRootCanvases();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

private:
    float ComputeScale(Vec2 screen) const;
    void Unlist();

    int _sortingOrder = 0;
    CanvasScaleMode _mode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 _reference = kDefaultReferenceResolution;
    // Portrait layouts are designed across the width: by default the width decides the scale.
    float _match = 0;
    float _constantScale = 1;

    Vec2 _appliedScreen{-1, -1};
    float _appliedScale = 0;
    uint64_t _stamp = 1;
    uint64_t _activationSequence = 0;
    bool _refreshing = false;
};

}  // namespace Platform
