/*
 * Sizes and positions a group's children in a row or column. Rebuild gathers the counted children,
 * settles a size for each one, adds up the run along the main axis, then walks the list again to
 * place them. It ends by recording the children's signature and the group's own size, which
 * OnLateFrame compares with the current state to decide whether to rebuild.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Of(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Later sources override earlier ones: current size, then a text's rendered size, then the layout
// element axis by axis. A text of 80 by 20 with a preferred width of 120 and height of -1 yields
// 120 by 20.
Vec2 Preferred(const UiRect& child) {
    Vec2 size = child.Size();
    const SceneObject& o = child.Object();
    if (const Text* text = o.Get<Text>()) size = {text->RenderedWidth(), text->RenderedHeight()};
    if (const LayoutElement* e = o.Get<LayoutElement>()) {
        if (e->PreferredWidth() >= 0) size.x = e->PreferredWidth();
        if (e->PreferredHeight() >= 0) size.y = e->PreferredHeight();
    }
    return size;
}

bool Ignored(const SceneObject& o) {
    const LayoutElement* e = o.Get<LayoutElement>();
    return e && e->IsEnabled() && e->IgnoreLayout();
}

}  // namespace

std::vector<UiRect*> LayoutGroup::Children() const {
    std::vector<UiRect*> out;
    for (const Transform* t : Tf().Children()) {
        SceneObject& o = t->Object();
        if (!o.IsActiveSelf() || Ignored(o)) continue;
        if (UiRect* r = o.Get<UiRect>()) out.push_back(r);
    }
    return out;
}

// Uncounted children stay in the list with a zero preferred size, so activating, ignoring or
// reordering one changes the signature.
std::vector<LayoutGroup::ChildSignature> LayoutGroup::Signature() const {
    std::vector<ChildSignature> out;
    for (const Transform* t : Tf().Children()) {
        const SceneObject& o = t->Object();
        const UiRect* r = o.Get<UiRect>();
        const bool counted = o.IsActiveSelf() && !Ignored(o);
        out.push_back({t, counted, r ? r->Size() : Vec2{}, r && counted ? Preferred(*r) : Vec2{}});
    }
    return out;
}

void LayoutGroup::OnLateFrame() {
    const UiRect* own = Object().Get<UiRect>();
    if (!own) return;
    if (own->Size() != _lastSize || Signature() != _last) Rebuild();
}

void LayoutGroup::Rebuild() {
    UiRect* own = Object().Get<UiRect>();
    if (!own) return;
    const int main = _axis == LayoutAxis::Horizontal ? 0 : 1;
    const int cross = 1 - main;
    const std::vector<UiRect*> kids = Children();
    const Vec2 lead{_padding.left, _padding.top};  // the inner box's top-left, measured inwards
    const Vec2 padding{_padding.left + _padding.right, _padding.top + _padding.bottom};
    Vec2 inner = own->Size() - padding;

    std::vector<Vec2> sizes;
    float total = 0;
    for (UiRect* child : kids) {
        const Vec2 current = child->Size();
        const Vec2 preferred = Preferred(*child);
        Vec2 size;
        At(size, main) = _controlSize[main] ? Of(preferred, main) : Of(current, main);
        At(size, cross) = !_controlSize[cross]  ? Of(current, cross)
                          : _forceExpand[cross] ? Of(inner, cross)
                                                : Of(preferred, cross);
        total += Of(size, main);
        sizes.push_back(size);
    }
    // There is one gap fewer than there are children; without the guard the unsigned subtraction
    // would wrap for an empty group.
    if (!kids.empty()) total += _spacing * static_cast<float>(kids.size() - 1);

    if (_fitToContent) {
        Vec2 size = own->Size();
        At(size, main) = total + Of(padding, main);
        own->SetSize(size);
        // No free space is left now, so the start position below is zero whatever the alignment.
        At(inner, main) = total;
    } else if (_controlSize[main] && _forceExpand[main] && !kids.empty() && total < Of(inner, main)) {
        // With 300 inside and three children totalling 240, each gains 20.
        const float extra = (Of(inner, main) - total) / static_cast<float>(kids.size());
        for (Vec2& s : sizes) At(s, main) += extra;
        total = Of(inner, main);
    }

    // Offsets run right and down from the inner box's top-left corner.
    const Vec2 f = AlignmentFactors(_alignment);
    const Vec2 toward{f.x, 1 - f.y};
    float pos = (Of(inner, main) - total) * Of(toward, main);
    for (size_t i = 0; i < kids.size(); ++i) {
        UiRect& child = *kids[i];
        const Vec2 size = sizes[i];
        Vec2 offset;
        At(offset, main) = pos;
        At(offset, cross) = (Of(inner, cross) - Of(size, cross)) * Of(toward, cross);
        const Vec2 topLeft = lead + offset;
        const Vec2 pivot = child.Pivot();
        child.SetAnchors({0, 1}, {0, 1});
        child.SetSizeDelta(size);
        // This places the pivot, with y counted upwards, hence the minus: a 100 by 40 child with a
        // centred pivot and its top-left at (10, 20) goes to (60, -40).
        child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
        pos += Of(size, main) + _spacing;
    }
    // Taken after placement, so the sizes just written do not count as a change on the next late
    // frame.
    _last = Signature();
    _lastSize = own->Size();
}

}  // namespace Platform
