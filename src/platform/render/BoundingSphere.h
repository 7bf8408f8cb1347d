#pragma once
// A sphere that stands for something to be culled.
#include "platform/math/Vec.h"

namespace Platform {

struct BoundingSphere {
    Vec3 position;
    float radius = 0;
};

// A sphere whose visibility changed in a culling group's update.
struct CullingGroupEvent {
    int index = -1;
    bool isVisible = false;
    bool wasVisible = false;
    bool HasBecomeVisible() const { return isVisible && !wasVisible; }
    bool HasBecomeInvisible() const { return !isVisible && wasVisible; }
};

}  // namespace Platform
