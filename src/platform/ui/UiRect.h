#pragma once
// The rectangle of a UI element, placed in its parent's rectangle by anchors, pivot, anchored
// position and size delta. The element's transform holds the result: its local position is the
// pivot's place in the parent, so world positions, rotation and scale follow the usual hierarchy.
//
// Moving the transform directly is allowed: the anchored position is read back from it. Layout is
// lazy: setters lay out at once (and the children when the size changed), queries re-check only
// what can have changed since (the parent's rectangle, a reparenting, a direct move).
#include <array>
#include <cstdint>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/UiArea.h"

namespace Platform {

class Canvas;

class UiRect : public Component {
public:
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot's offset from the anchor reference point (the anchors' box, blended by the pivot).
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    // Size beyond what the anchors span: the size itself when both anchors are equal.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 delta);
    // Bottom-left and top-right corners relative to the matching anchor corners.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Sets the size delta so the rectangle gets this size with the current anchors.
    void SetSize(Vec2 size);
    // Anchors at the parent's corners, no offsets: the rectangle fills its parent.
    void Stretch();

    // In this element's local space (origin at the pivot), in canvas units.
    UiArea Rect() const;
    Vec2 Size() const { return Rect().Size(); }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> WorldCorners() const;
    std::array<Vec2, 4> ScreenCorners() const;
    // The screen-space bounding box of the corners, in pixels.
    UiArea ScreenArea() const;

    // Screen pixels (origin bottom-left) to this element's local space and back. A rotated
    // element is hit where the view ray through the pixel meets its plane.
    Vec2 ScreenToLocal(Vec2 screen) const;
    Vec2 LocalToScreen(Vec2 local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    // The nearest canvas at or above this element, and the root canvas that places it on screen.
    Canvas* GetCanvas() const;
    Canvas* GetRootCanvas() const;

    // Lays out this element and every element below it, whatever the dirty state says.
    void ForceUpdate();
    // Brings every direct child's rectangle up to date (children follow when their size changed).
    static void LayOutChildren(const Transform& parent);

    // Changes whenever Rect() does.
    uint64_t Stamp() const;

private:
    friend class Canvas;
    void BindCanvas(Canvas* canvas);
    void Resolve() const;
    void EnsureBound() const;
    bool ParentArea(UiArea& area, uint64_t& stamp) const;
    Vec2 AnchorReference(const UiArea& parent) const;
    void Changed();

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta{100, 100};
    Ref<Canvas> _canvas;  // a root canvas on this very object drives the rectangle

    // Layout cache.
    mutable Vec2 _anchoredPosition{};
    mutable Vec2 _written{};  // the local x, y last given to the transform
    mutable UiArea _rect{};
    mutable uint64_t _stamp = 1;
    mutable uint64_t _parentStamp = 0;
    mutable const Transform* _resolvedParent = nullptr;
    mutable Ref<UiRect> _parentRect;
    mutable Ref<Canvas> _parentCanvas;
    mutable const Transform* _lookedUpParent = nullptr;
    mutable bool _bound = false;
    mutable bool _dirty = true;
};

}  // namespace Platform
