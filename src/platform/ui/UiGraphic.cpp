#include "platform/ui/UiGraphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Platform {

float UiGraphic::EffectiveAlpha() const { return _color.a * UiGroup::EffectiveAlpha(Object()); }

UiRect* UiGraphic::Rect() const {
    if (!_rect) _rect = Object().Get<UiRect>();
    return _rect.Get();
}

bool UiGraphic::HitsScreenPoint(Vec2 screen) const {
    if (!_raycastTarget || !IsActiveAndEnabled()) return false;
    const UiRect* r = Rect();
    return r && r->ContainsScreenPoint(screen);
}

}  // namespace Platform
