#pragma once
// Base of the UI elements that draw (images, texts): a colour, and whether the element catches
// pointers (a raycast target) so that events reach it and stop there.
#include <cstdint>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {

class UiRect;

class UiGraphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The colour's alpha times the opacity of the groups above.
    float EffectiveAlpha() const;
    // The rectangle on the same object; null when there is none.
    UiRect* Rect() const;
    // Active, a raycast target, and the point inside its rectangle. Groups and masks are the
    // raycaster's business.
    bool HitsScreenPoint(Vec2 screen) const;

    // Every graphic active and enabled now, in no particular order: what a pointer can hit, kept
    // as graphics come and go so that a raycast never walks the rest of the UI.
    static const std::vector<UiGraphic*>& ActiveGraphics();

    ~UiGraphic() override;

protected:
    void OnActivate() final;
    void OnDeactivate() final;

private:
    void Unlist();

    Color _color = Color::White();
    bool _raycastTarget = true;
    int32_t _activeSlot = -1;  // place in ActiveGraphics()
    mutable Ref<UiRect> _rect;
};

}  // namespace Platform
