#pragma once
// An oriented box, `Size()` edge lengths in local units around `Center()`.
#include "platform/physics/Collider.h"

namespace Platform {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size) : _size(size) {}

    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

    ColliderShape LocalShape() const override;
    void AppendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const override;

private:
    Vec3 _size{1, 1, 1};
};

}  // namespace Platform
