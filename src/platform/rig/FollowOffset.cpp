#include "platform/rig/FollowOffset.h"

#include <cmath>

namespace Platform {

Vec3 FollowOffset::Place(Vec3 current, Vec3 target, float delta) const {
    Vec3 want = target + followOffset;
    auto axis = [delta](float cur, float goal, float damp) {
        if (damp <= 0 || delta <= 0) return goal;
        // Exponential approach: about 99% of the way after `damp` seconds, whatever the frame rate.
        float k = 1 - std::exp(-4.6f * delta / damp);
        return cur + (goal - cur) * k;
    };
    return {axis(current.x, want.x, damping.x), axis(current.y, want.y, damping.y), axis(current.z, want.z, damping.z)};
}

}  // namespace Platform
