#include "platform/physics/BoxCollider.h"

#include "platform/scene/Transform.h"

namespace Platform {

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    s.center = Center();
    s.size = _size;
    return s;
}

void BoxCollider::AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    const Transform& tf = Tf();
    const int base = static_cast<int>(vertices.size());
    const Vec3 h = _size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        Vec3 corner{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        vertices.push_back(tf.TransformPoint(Center() + corner));
    }
    // Two triangles per face, counter-clockwise seen from outside (normal = (b - a) × (c - a)), as
    // the navigation builder reads up-facing ground from the winding.
    static const int faces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (auto& f : faces) {
        for (int k : {f[0], f[2], f[1], f[0], f[3], f[2]}) indices.push_back(base + k);
    }
}

}  // namespace Platform
