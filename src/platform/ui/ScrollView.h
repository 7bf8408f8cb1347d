#pragma once
// Scrolls a content rectangle inside a viewport by dragging (or the wheel). The content never
// leaves the viewport's edges: a normalized position of 0 shows its left or bottom end, 1 its
// right or top end. Content smaller than the viewport stays at the top-left.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiArea.h"
#include "platform/ui/UiEvent.h"

namespace Platform {

class UiRect;

class ScrollView : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler, public ScrollHandler {
public:
    UiRect* Content() const { return _content.Get(); }
    void SetContent(UiRect* content) { _content = content; }
    // The visible window; this object's rectangle unless set.
    UiRect* Viewport() const;
    void SetViewport(UiRect* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    bool Vertical() const { return _vertical; }
    void SetAxes(bool horizontal, bool vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }
    // Canvas units per wheel notch.
    float ScrollSensitivity() const { return _sensitivity; }
    void SetScrollSensitivity(float units) { _sensitivity = units; }

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    UiEvent<Vec2>& OnValueChanged() { return _onValueChanged; }
    bool IsDragging() const { return _dragging; }

    // Moves the content by `delta` viewport units on the scrolling axes, kept within the edges.
    void ScrollBy(Vec2 delta);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e) override;

private:
    bool ContentBounds(UiArea& content, UiArea& view) const;
    void MoveContent(Vec2 viewDelta);

    Ref<UiRect> _content;
    Ref<UiRect> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    float _sensitivity = 40;
    bool _dragging = false;
    UiEvent<Vec2> _onValueChanged;
};

}  // namespace Platform
