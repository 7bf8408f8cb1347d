/*
 * Keeps a box as two corners and builds its queries, growth and padding from per-axis arithmetic.
 * The tests rely on min being no greater than max on each axis, which nothing here enforces.
 */
#pragma once
// Axis-aligned box by its corners.
#include <algorithm>

#include "platform/math/Vec.h"

namespace Platform {

// A default box is the single point at the origin, so growing one keeps the origin inside; start
// from the first point instead.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    // Boxes that merely touch count as intersecting.
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool Contains(Vec3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    void Encapsulate(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const Bounds& b) {
        Encapsulate(b.min);
        Encapsulate(b.max);
    }
    // A negative margin shrinks the box, and one beyond half its size swaps the corners.
    Bounds Expanded(float margin) const { return {min - Vec3{margin, margin, margin}, max + Vec3{margin, margin, margin}}; }
    static Bounds Around(Vec3 center, Vec3 halfExtents) { return {center - halfExtents, center + halfExtents}; }
};

}  // namespace Platform
