#pragma once
// What a child tells the layout group above it: the size it prefers (negative: no preference),
// or that the group should leave it alone.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class LayoutElement : public Component {
public:
    float PreferredWidth() const { return _preferred.x; }
    float PreferredHeight() const { return _preferred.y; }
    void SetPreferredWidth(float width) { _preferred.x = width; }
    void SetPreferredHeight(float height) { _preferred.y = height; }
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }

private:
    Vec2 _preferred{-1, -1};
    bool _ignoreLayout = false;
};

}  // namespace Platform
