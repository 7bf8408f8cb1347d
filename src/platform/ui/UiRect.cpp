/*
 * Computes a rectangle from its parent's area and writes the pivot's place into the transform.
 * Resolve does the work: it brings the parent up to date first, compares stamps, parent and local
 * position with what it last saw, and returns early if nothing differs. Setters resolve, change a
 * field and resolve again, while geometry queries resolve before they read the rectangle or the
 * transform. A changed rectangle raises the stamp, which is how children notice it later.
 */
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

// ---- Layout ---------------------------------------------------------------------------------

bool UiRect::ParentArea(UiArea& area, uint64_t& stamp) const {
    const Transform* parent = Tf().Parent();
    if (!parent) return false;
    // The lookup is repeated while neither handle is live, so a rectangle or canvas added later to
    // the same parent is still found.
    if (parent != _lookedUpParent || (!_parentRect && !_parentCanvas)) {
        _lookedUpParent = parent;
        _parentRect = parent->Object().Get<UiRect>();
        _parentCanvas = _parentRect ? nullptr : parent->Object().Get<Canvas>();
    }
    if (UiRect* r = _parentRect.Get()) {
        r->Resolve();
        area = r->_rect;
        stamp = r->_stamp;
        return true;
    }
    // Without a parent rectangle, only a root canvas supplies an area. On false the outputs are
    // untouched, so callers initialise them.
    if (Canvas* c = _parentCanvas.Get(); c && c->IsRoot()) {
        c->Refresh();
        area = c->Area();
        stamp = c->AreaStamp();
        return true;
    }
    return false;
}

Vec2 UiRect::AnchorReference(const UiArea& parent) const {
    // Anchors 0 and 1 with pivot 0.5 blend to 0.5; in a parent starting at -400 and 800 wide that
    // is 0. Equal anchors give the anchor itself, whatever the pivot.
    const Vec2 blend = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
    return parent.Min() + Mul(parent.Size(), blend);
}

void UiRect::EnsureBound() const {
    if (_bound) return;
    _bound = true;
    // Wherever the transform already is becomes the anchored position, so adding a rectangle to a
    // placed object does not move it.
    UiArea parent{};
    uint64_t stamp = 0;
    ParentArea(parent, stamp);
    const Vec3 local = Tf().LocalPosition();
    // Recording the present place as written keeps Resolve from taking it for a direct move.
    _written = {local.x, local.y};
    _anchoredPosition = _written - AnchorReference(parent);
    _dirty = true;
}

void UiRect::Resolve() const {
    // A root canvas on this object overrides anchors and size delta, and the transform is not
    // written here. Children are not laid out either; they see the new stamp when they next
    // resolve.
    if (Canvas* c = _canvas.Get(); c && c->IsRoot()) {
        c->Refresh();
        const UiArea area = c->Area();
        _dirty = false;
        if (area != _rect) {
            _rect = area;
            ++_stamp;
        }
        return;
    }
    EnsureBound();
    UiArea parentArea{};
    uint64_t parentStamp = 0;
    ParentArea(parentArea, parentStamp);
    const Transform* parent = Tf().Parent();
    const Vec3 local = Tf().LocalPosition();
    Vec2 placed{local.x, local.y};
    if (!_dirty && parent == _resolvedParent && parentStamp == _parentStamp && placed == _written) return;

    // With a parent 800 wide, anchors 0.25 and 0.75 and a delta of -20, the width is 400 - 20 =
    // 380. The origin is the pivot, so with pivot 0.5 the rectangle starts at -190.
    const Vec2 size = Mul(parentArea.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    const UiArea rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
    const Vec2 reference = AnchorReference(parentArea);
    // A local position other than the last one written means something else moved the transform.
    // Written 100, now 130, with reference 80: the anchored position becomes 50.
    if (placed != _written) {
        // Moved through its transform (or reparented keeping its world place): that is the new truth.
        _anchoredPosition = placed - reference;
    } else {
        const Vec2 wanted = reference + _anchoredPosition;
        if (wanted != placed) {
            Tf().SetLocalPosition({wanted.x, wanted.y, local.z});
            placed = wanted;
        }
    }
    // Recorded before the children are laid out, because each of them resolves this rectangle
    // again through ParentArea and should then find nothing to do.
    _written = placed;
    _resolvedParent = parent;
    _parentStamp = parentStamp;
    _dirty = false;
    // A mere move skips this: the children follow through the transform hierarchy, and the stamp
    // stays the same.
    if (rect != _rect) {
        _rect = rect;
        ++_stamp;
        LayOutChildren(Tf());
    }
}

void UiRect::LayOutChildren(const Transform& parent) {
    for (const Transform* child : parent.Children())
        if (const UiRect* r = child->Object().Get<UiRect>()) r->Resolve();
}

void UiRect::ForceUpdate() {
    _dirty = true;
    Resolve();
    // Objects without a rectangle are passed through to reach rectangles deeper down; a child that
    // has one walks its own subtree. The lambda receives itself as an argument in order to
    // recurse.
    auto walk = [](auto& self, const Transform& t) -> void {
        for (const Transform* child : t.Children()) {
            if (UiRect* r = child->Object().Get<UiRect>()) r->ForceUpdate();
            else self(self, *child);
        }
    };
    walk(walk, Tf());
}

// Only marks the layout stale; the next Resolve takes the canvas's area, or the anchors when no
// root canvas is bound.
void UiRect::BindCanvas(Canvas* canvas) {
    _canvas = canvas;
    _dirty = true;
}

void UiRect::Changed() {
    _dirty = true;
    Resolve();
}

uint64_t UiRect::Stamp() const {
    Resolve();
    return _stamp;
}

// ---- Properties ----------------------------------------------------------------------------

void UiRect::SetAnchorMin(Vec2 anchor) {
    // Adopts a pending direct move while the old anchors still hold. After the change it would be
    // measured against the wrong reference point. The other setters keep the same order.
    Resolve();
    _anchorMin = anchor;
    Changed();
}

void UiRect::SetAnchorMax(Vec2 anchor) {
    Resolve();
    _anchorMax = anchor;
    Changed();
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Resolve();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void UiRect::SetPivot(Vec2 pivot) {
    Resolve();
    _pivot = pivot;
    Changed();
}

Vec2 UiRect::AnchoredPosition() const {
    Resolve();
    return _anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    Resolve();
    _anchoredPosition = position;
    Changed();
}

Vec2 UiRect::SizeDelta() const { return _sizeDelta; }

void UiRect::SetSizeDelta(Vec2 delta) {
    Resolve();
    _sizeDelta = delta;
    Changed();
}

Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - Mul(_sizeDelta, _pivot); }

Vec2 UiRect::OffsetMax() const { return AnchoredPosition() + Mul(_sizeDelta, Vec2{1, 1} - _pivot); }

void UiRect::SetOffsetMin(Vec2 offset) {
    // OffsetMin() resolves first. The opposite corner must stay put: with position 10, delta 100
    // and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives delta 80 and
    // position 20, so the maximum is still 60.
    const Vec2 d = offset - OffsetMin();
    _sizeDelta -= d;
    _anchoredPosition += Mul(d, Vec2{1, 1} - _pivot);
    Changed();
}

void UiRect::SetOffsetMax(Vec2 offset) {
    const Vec2 d = offset - OffsetMax();
    _sizeDelta += d;
    // The mirror case: growth moves the pivot by its own share, which leaves the minimum offset
    // unchanged.
    _anchoredPosition += Mul(d, _pivot);
    Changed();
}

void UiRect::SetSize(Vec2 size) {
    Resolve();
    UiArea parent{};
    uint64_t stamp = 0;
    ParentArea(parent, stamp);
    // In a parent 800 wide with anchors 0 and 1, a wanted width of 300 needs a delta of -500.
    _sizeDelta = size - Mul(parent.Size(), _anchorMax - _anchorMin);
    Changed();
}

void UiRect::Stretch() {
    Resolve();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    Changed();
}

// ---- Geometry ------------------------------------------------------------------------------

UiArea UiRect::Rect() const {
    Resolve();
    return _rect;
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
    // Rect() comes before any use of the transform, since resolving may still move it.
    const UiArea r = Rect();
    const Transform& tf = Tf();
    const Vec2 lo = r.Min(), hi = r.Max();
    return {tf.TransformPoint({lo.x, lo.y, 0}), tf.TransformPoint({lo.x, hi.y, 0}), tf.TransformPoint({hi.x, hi.y, 0}),
            tf.TransformPoint({hi.x, lo.y, 0})};
}

std::array<Vec2, 4> UiRect::ScreenCorners() const {
    // An overlay canvas puts world x, y on screen pixels.
    const auto w = WorldCorners();
    return {Vec2{w[0].x, w[0].y}, Vec2{w[1].x, w[1].y}, Vec2{w[2].x, w[2].y}, Vec2{w[3].x, w[3].y}};
}

UiArea UiRect::ScreenArea() const {
    const auto c = ScreenCorners();
    Vec2 lo = c[0], hi = c[0];
    for (const Vec2& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return UiArea::FromMinMax(lo, hi);
}

Vec2 UiRect::ScreenToLocal(Vec2 screen) const {
    Resolve();
    const Transform& tf = Tf();
    const Vec3 origin = tf.Position();
    const Vec3 normal = tf.Forward();
    // The view looks along +z: find where the pixel's ray crosses the element's plane. Seen edge on,
    // the plane is never crossed, and the point at the element's depth is the best answer.
    float z = origin.z;
    // Solves normal · (point - origin) = 0 for z. With the origin at zero, normal (0.6, 0, 0.8)
    // and pixel x = 8, z is -8 * 0.6 / 0.8 = -6. The threshold avoids dividing by almost zero.
    if (std::fabs(normal.z) > 1e-6f)
        z = origin.z + ((origin.x - screen.x) * normal.x + (origin.y - screen.y) * normal.y) / normal.z;
    const Vec3 local = tf.InverseTransformPoint({screen.x, screen.y, z});
    return {local.x, local.y};
}

Vec2 UiRect::LocalToScreen(Vec2 local) const {
    Resolve();
    const Vec3 p = Tf().TransformPoint({local.x, local.y, 0});
    return {p.x, p.y};
}

// Both sides are in local space, so rotation and scale need no handling of their own.
bool UiRect::ContainsScreenPoint(Vec2 screen) const { return Rect().Contains(ScreenToLocal(screen)); }

Canvas* UiRect::GetCanvas() const { return Object().GetInParents<Canvas>(true); }

Canvas* UiRect::GetRootCanvas() const {
    Canvas* c = GetCanvas();
    return c ? &c->RootCanvas() : nullptr;
}

}  // namespace Platform
