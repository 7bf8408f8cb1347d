/*
 * Averages the positions of members that still exist and have a positive weight, and moves the
 * group's own object to that point. Destroyed and unweighted members are skipped throughout, so a
 * group left with none of the others stays where it is.
 */
#include "platform/rig/TargetGroup.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Platform {

void TargetGroup::AddMember(SceneObject& target, float weight, float radius) {
    for (auto& m : members)
        if (m.target.Get() == &target) {
            m.weight = weight;
            m.radius = radius;
            return;
        }
    members.push_back({Ref<SceneObject>(target), weight, radius});
}

void TargetGroup::RemoveMember(SceneObject& target) {
    std::erase_if(members, [&](const TargetGroupMember& m) { return m.target.Get() == &target; });
}

bool TargetGroup::IsEmpty() const {
    return std::none_of(members.begin(), members.end(), [](auto& m) { return m.target && m.weight > 0; });
}

// Weights 1 and 3 at x = 0 and x = 8 give (0 + 24) / 4 = 6. When no member counts, the group's own
// position is returned and nothing is divided by zero.
Vec3 TargetGroup::Center() const {
    Vec3 sum{};
    float total = 0;
    for (auto& m : members) {
        SceneObject* o = m.target.Get();
        if (!o || m.weight <= 0) continue;
        sum += o->Tf().Position() * m.weight;
        total += m.weight;
    }
    return total > 0 ? sum / total : Tf().Position();
}

float TargetGroup::BoundingRadius() const {
    Vec3 c = Center();
    float r = 0;
    for (auto& m : members) {
        SceneObject* o = m.target.Get();
        if (!o || m.weight <= 0) continue;
        r = std::max(r, Vec3::Distance(c, o->Tf().Position()) + m.radius);
    }
    return r;
}

void TargetGroup::Refresh() {
    if (!IsEmpty()) Tf().SetPosition(Center());
}

}  // namespace Platform
