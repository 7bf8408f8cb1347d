#pragma once
// A humanoid ragdoll: twelve capsule bodies (pelvis, belly, chest, head, upper and lower arms and
// legs) held together by cone-twist joints at the spine, neck, shoulders and hips and by hinges at
// the elbows and knees. It stands with its feet at its origin, facing +z, arms stretched out
// sideways, its bodies kinematic until its puppet enables the ragdoll.
#include <array>
#include <string_view>

#include "platform/math/Quat.h"
#include "platform/scene/Template.h"

namespace Content {

class HumanRagdoll {
public:
    static constexpr const char* kName = "HumanRagdoll";
    static constexpr int kBodies = 12;

    struct Part {
        std::string_view name;
        Platform::Vec3 center;  // in the figure's space, feet at the origin
        float radius;
        float height;  // end to end
        bool lying;    // along x rather than along y
        float mass;
        int parent;                   // index of the part it hangs from, -1 for the pelvis
        bool hinge;                   // a hinge to its parent rather than a cone-twist joint
        Platform::Vec3 joint;         // the joint's point, in the figure's space
        Platform::Vec3 axis;          // a hinge's axis, or the direction the part leaves its parent in
        float swing1, swing2, twist;  // cone-twist limits in degrees; a hinge turns from swing1 to swing2
    };
    static const std::array<Part, kBodies>& Parts();

    // Every body (collider, rigid body and mesh) a direct child of the root, in the order of
    // Parts(), and a HumanPuppet on the root listing them.
    static Platform::Template Template();
};

}  // namespace Content
