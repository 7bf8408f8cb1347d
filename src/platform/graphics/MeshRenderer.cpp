/*
 * Builds the matrix that places a mesh, and its world bounds from that same matrix.
 */
#include "platform/graphics/MeshRenderer.h"

#include "platform/scene/Transform.h"

namespace Platform {

Bounds MeshRenderer::WorldBounds() const {
    if (!_mesh) {
        const Vec3 p = Tf().Position();
        return {p, p};
    }
    return TransformBounds(MeshToWorld(), _mesh->GetBounds());
}

Mat4 MeshRenderer::MeshToWorld() const {
    const Transform& tf = Tf();
    // Scales multiply per axis: 2 on the object and 3 on the mesh give 6.
    return Mat4::TRS(tf.Position(), tf.Rotation(), Vec3::Scale(tf.LossyScale(), _meshScale));
}

}  // namespace Platform
