#pragma once
// A weighted group of transforms; its object sits at their weighted centre so a virtual camera
// can follow the group as one target.
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {

struct TargetGroupMember {
    Ref<SceneObject> target;
    float weight = 1;
    float radius = 1;
};

class TargetGroup : public Component {
public:
    std::vector<TargetGroupMember> members;

    void AddMember(SceneObject& target, float weight, float radius);
    void RemoveMember(SceneObject& target);
    void Clear() { members.clear(); }
    // Weighted centre of the members still there, and the radius of a sphere holding them all.
    Vec3 Center() const;
    float BoundingRadius() const;
    bool IsEmpty() const;
    // Moves the group's object to the centre; the rig calls it before placing cameras.
    void Refresh();
};

}  // namespace Platform
