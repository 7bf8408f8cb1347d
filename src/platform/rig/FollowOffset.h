#pragma once
// Keeps its virtual camera at a world-space offset from the follow target, with optional damping.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {

class FollowOffset : public Component {
public:
    Vec3 followOffset{0, 10, -10};
    Vec3 damping{0, 0, 0};  // seconds to close most of the gap, per axis; 0 snaps

    // Where the camera wants to be for a target at `target`, from `current`, after `delta` seconds.
    Vec3 Place(Vec3 current, Vec3 target, float delta) const;
};

}  // namespace Platform
