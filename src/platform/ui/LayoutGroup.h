#pragma once
// Places the active children of its rectangle one after the other, top to bottom (vertical) or
// left to right (horizontal), with padding and spacing, aligned as a block in the rectangle.
// Children follow when something changes (the rectangle, the settings, the children, their
// active state or preferred sizes); an unchanged layout costs one comparison per frame.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiAlignment.h"

namespace Platform {

class Transform;
class UiRect;

enum class LayoutAxis { Horizontal, Vertical };

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const UiPadding&) const = default;
};

class LayoutGroup : public Component {
public:
    explicit LayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : _axis(axis) {}

    LayoutAxis Axis() const { return _axis; }
    void SetAxis(LayoutAxis axis) {
        _axis = axis;
        Rebuild();
    }
    UiPadding Padding() const { return _padding; }
    void SetPadding(UiPadding padding) {
        _padding = padding;
        Rebuild();
    }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) {
        _spacing = spacing;
        Rebuild();
    }
    UiAlignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(UiAlignment alignment) {
        _alignment = alignment;
        Rebuild();
    }
    // Controlled sizes come from the child's preferred size (a layout element, a text's rendered
    // size, else its current size); a forced expansion also shares out the free space (main axis)
    // or fills the inner width or height (cross axis).
    bool ControlChildWidth() const { return _controlSize[0]; }
    bool ControlChildHeight() const { return _controlSize[1]; }
    void SetControlChildSize(bool width, bool height) {
        _controlSize[0] = width;
        _controlSize[1] = height;
        Rebuild();
    }
    bool ChildForceExpandWidth() const { return _forceExpand[0]; }
    bool ChildForceExpandHeight() const { return _forceExpand[1]; }
    void SetChildForceExpand(bool width, bool height) {
        _forceExpand[0] = width;
        _forceExpand[1] = height;
        Rebuild();
    }
    // Resize this rectangle along the axis to hold the children (a scroll view's content).
    bool FitToContent() const { return _fitToContent; }
    void SetFitToContent(bool fit) {
        _fitToContent = fit;
        Rebuild();
    }

    // Lays the children out now.
    void Rebuild();

protected:
    void OnCreate() override { Rebuild(); }
    void OnLateFrame() override;

private:
    struct ChildSignature {
        const Transform* child;
        bool active;
        Vec2 size;
        Vec2 preferred;
        bool operator==(const ChildSignature&) const = default;
    };
    std::vector<UiRect*> Children() const;
    std::vector<ChildSignature> Signature() const;

    LayoutAxis _axis;
    UiPadding _padding;
    float _spacing = 0;
    UiAlignment _alignment = UiAlignment::UpperLeft;
    bool _controlSize[2] = {false, false};
    bool _forceExpand[2] = {false, false};
    bool _fitToContent = false;
    std::vector<ChildSignature> _last;
    Vec2 _lastSize{-1, -1};
};

}  // namespace Platform
