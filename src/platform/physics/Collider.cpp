/*
 * Ties 3D colliders to the physics world: activation adds them to the current server's world,
 * deactivation takes them out, and a change of shape asks for a rebuild. While _world is null, a
 * change only alters the stored fields.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsServer.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/bullet/BulletWorld.h"
#include "platform/physics/detail/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

using namespace PhysicsDetail;

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetCenter(Vec3 center) {
    _center = center;
    ShapeChanged();
}

int Collider::Layer() const { return Object().Layer(); }
const std::string& Collider::Tag() const { return Object().Tag(); }
bool Collider::CompareTag(std::string_view tag) const { return Object().CompareTag(tag); }
Rigidbody* Collider::AttachedRigidbody() const { return Object().Get<Rigidbody>(); }

Bounds Collider::WorldBounds() const {
    const ColliderShape local = LocalShape();
    // Only a mesh needs its triangles walked; the other kinds get their bounds from the shape
    // itself.
    if (local.kind != ShapeKind::Mesh) return ShapeBounds(MakeWorldShape(local, Tf()));
    std::vector<Vec3> v;
    std::vector<int> i;
    AppendWorldTriangles(v, i);
    // A mesh that yields no vertices still gets a box, placed at the object's position.
    if (v.empty()) return Bounds::Around(Tf().Position(), {});
    // Starting from the first vertex keeps the box from taking in a point outside the mesh.
    Bounds b{v[0], v[0]};
    for (Vec3 p : v) b.Encapsulate(p);
    return b;
}

void Collider::AppendWorldTriangles(std::vector<Vec3>&, std::vector<int>&) const {}

void Collider::OnActivate() {
    if (PhysicsServer* s = PhysicsServer::Current()) s->World().Add(*this);
}

void Collider::OnDeactivate() {
    if (_world) _world->Remove(*this);
}

void Collider::ShapeChanged() {
    if (_world) _world->Rebuild(*this);
}

}  // namespace Platform
