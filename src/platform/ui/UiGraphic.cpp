/*
 * Keeps a static list of the graphics that are active, in which each one knows its own index and
 * can leave without a search. Activation appends, while deactivation and destruction both go
 * through Unlist, which does nothing the second time.
 */
#include "platform/ui/UiGraphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Platform {

namespace {

std::vector<UiGraphic*>& Listed() {
    static std::vector<UiGraphic*> graphics;
    return graphics;
}

}  // namespace

const std::vector<UiGraphic*>& UiGraphic::ActiveGraphics() { return Listed(); }

UiGraphic::~UiGraphic() { Unlist(); }

void UiGraphic::OnActivate() {
    if (_activeSlot >= 0) return;
    _activeSlot = static_cast<int32_t>(Listed().size());
    Listed().push_back(this);
}

void UiGraphic::OnDeactivate() { Unlist(); }

void UiGraphic::Unlist() {
    if (_activeSlot < 0) return;
    std::vector<UiGraphic*>& list = Listed();
    // The last graphic fills the gap: with slots 0 to 3 taken, removing slot 1 moves the graphic
    // from slot 3 into it. When this graphic is itself the last, the moves change nothing, and its
    // slot must be cleared after them.
    UiGraphic* last = list.back();
    list[static_cast<size_t>(_activeSlot)] = last;
    last->_activeSlot = _activeSlot;
    list.pop_back();
    _activeSlot = -1;
}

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
