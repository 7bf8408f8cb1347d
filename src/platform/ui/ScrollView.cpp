/*
 * Moves a content rectangle behind a viewport. Dragging and the wheel both end in ScrollBy, which
 * clamps the move; SetNormalizedPosition computes its target from a fraction instead. Both measure
 * through ContentBounds in the viewport's local space, hand the difference to MoveContent, and
 * raise the change event if the normalized position reads differently afterwards.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Platform {

UiRect* ScrollView::Viewport() const {
    if (UiRect* v = _viewport.Get()) return v;
    return Object().Get<UiRect>();
}

// Takes the minimum and maximum over the content's corners in viewport space, so rotated or scaled
// content still gets an upright box. Returns false, leaving both outputs as they were, when either
// rectangle is missing.
bool ScrollView::ContentBounds(UiArea& content, UiArea& view) const {
    const UiRect* c = _content.Get();
    const UiRect* v = Viewport();
    if (!c || !v) return false;
    view = v->Rect();
    Vec2 lo{}, hi{};
    bool first = true;
    for (const Vec3& w : c->WorldCorners()) {
        const Vec3 p = v->Tf().InverseTransformPoint(w);
        const Vec2 q{p.x, p.y};
        lo = first ? q : Vec2{std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = first ? q : Vec2{std::max(hi.x, q.x), std::max(hi.y, q.y)};
        first = false;
    }
    content = UiArea::FromMinMax(lo, hi);
    return true;
}

Vec2 ScrollView::NormalizedPosition() const {
    UiArea content, view;
    if (!ContentBounds(content, view)) return {0, 0};
    const Vec2 hidden = content.Size() - view.Size();
    // With nothing hidden the content is pinned to the top-left, which reads as left and top.
    return {hidden.x > 0 ? (view.x - content.x) / hidden.x : 0, hidden.y > 0 ? (view.y - content.y) / hidden.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    UiArea content, view;
    if (!ContentBounds(content, view)) return;
    const Vec2 n{Mathf::Clamp01(position.x), Mathf::Clamp01(position.y)};
    const Vec2 hidden = content.Size() - view.Size();
    // For a view starting at 0 and 200 hidden units, position 0.25 puts the content's low edge at
    // -50. Content that fits is pinned left, or by its top edge vertically.
    const Vec2 wanted{hidden.x > 0 ? view.x - n.x * hidden.x : view.x,
                      hidden.y > 0 ? view.y - n.y * hidden.y : view.y + view.height - content.height};
    const Vec2 before = NormalizedPosition();
    MoveContent(wanted - content.Min());
    if (NormalizedPosition() != before) _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::ScrollBy(Vec2 delta) {
    UiArea content, view;
    if (!ContentBounds(content, view)) return;
    const Vec2 hidden = content.Size() - view.Size();
    auto clampAxis = [](float want, float viewMin, float viewMax, float contentSize, float hiddenSize, bool pinLow) {
        if (hiddenSize <= 0) return pinLow ? viewMin : viewMax - contentSize;
        // The low edge may range from fully scrolled to flush with the view: a view from 0 to 100
        // with content of 300 allows -200 to 0.
        return Mathf::Clamp(want, viewMin - hiddenSize, viewMin);
    };
    Vec2 wanted = content.Min();
    if (_horizontal) wanted.x = clampAxis(content.x + delta.x, view.x, view.x + view.width, content.width, hidden.x, true);
    if (_vertical) wanted.y = clampAxis(content.y + delta.y, view.y, view.y + view.height, content.height, hidden.y, false);
    const Vec2 before = NormalizedPosition();
    MoveContent(wanted - content.Min());
    if (NormalizedPosition() != before) _onValueChanged.Invoke(NormalizedPosition());
}

void ScrollView::MoveContent(Vec2 viewDelta) {
    UiRect* content = _content.Get();
    const UiRect* view = Viewport();
    if (!content || !view || viewDelta == Vec2{}) return;
    // The content may sit deeper than the viewport's direct child: go through world space.
    const Transform& vt = view->Tf();
    // Converting two points and subtracting them cancels any translation, so the parent-space move
    // keeps just the rotation and scale between the two spaces.
    const Vec3 w0 = vt.TransformPoint({0, 0, 0});
    const Vec3 w1 = vt.TransformPoint({viewDelta.x, viewDelta.y, 0});
    const Transform* parent = content->Tf().Parent();
    const Vec3 p0 = parent ? parent->InverseTransformPoint(w0) : w0;
    const Vec3 p1 = parent ? parent->InverseTransformPoint(w1) : w1;
    content->SetAnchoredPosition(content->AnchoredPosition() + Vec2{p1.x - p0.x, p1.y - p0.y});
}

void ScrollView::OnBeginDrag(const PointerEventData&) { _dragging = true; }

void ScrollView::OnDrag(const PointerEventData& e) {
    const UiRect* view = Viewport();
    if (!view) return;
    // Uses this frame's movement, not the distance since the press, so motion past an edge is
    // dropped and turning back moves the content at once.
    ScrollBy(view->ScreenToLocal(e.position) - view->ScreenToLocal(e.position - e.delta));
}

void ScrollView::OnEndDrag(const PointerEventData&) { _dragging = false; }

void ScrollView::OnScroll(const PointerEventData& e) {
    // A notch away from the user brings the top (or left) end into view.
    const float step = -e.scrollDelta * _sensitivity;
    // With sensitivity 40, one notch away from the user moves the content 40 down, or 40 right
    // when vertical scrolling is off. With both axes on, the wheel scrolls vertically.
    ScrollBy(_vertical ? Vec2{0, step} : Vec2{-step, 0});
}

}  // namespace Platform
