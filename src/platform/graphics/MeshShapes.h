#pragma once
// Builders for the primitive shapes. Every face is wound clockwise seen from outside (the front
// in our left-handed space) and carries outward normals and uvs. Each call makes a new mesh: share
// the result between renderers so they batch together.
#include <memory>

#include "platform/graphics/Mesh.h"

namespace Platform {

class MeshShapes {
public:
    // Centred on the origin, 24 vertices (four per face, flat normals).
    static std::shared_ptr<Mesh> Cube(float size = 1);
    static std::shared_ptr<Mesh> Box(Vec3 size);
    // In the xz plane, facing up, centred; a grid of segmentsX × segmentsZ cells.
    static std::shared_ptr<Mesh> Plane(float width = 10, float depth = 10, int segmentsX = 1, int segmentsZ = 1);
    // In the xy plane, centred, facing −z: towards a camera looking along +z.
    static std::shared_ptr<Mesh> Quad(float width = 1, float height = 1);
    // Latitude-longitude sphere, centred.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Centred, along y, with flat caps.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
    // Base disc at y = 0, apex at y = height.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1, int segments = 24);
    // Centred, along y; `height` includes both hemispheres (at least 2 × radius).
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2, int segments = 24, int ringsPerCap = 8);
    // A tapering grass blade in the xy plane, root at the origin, tip at y = height; uv.y runs from
    // 0 at the root to 1 at the tip (the grass shader bends by it). Seen from both sides.
    static std::shared_ptr<Mesh> Blade(float width = 0.08f, float height = 0.4f, int segments = 3);
};

}  // namespace Platform
