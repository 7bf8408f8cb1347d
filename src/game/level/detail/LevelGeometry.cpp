/*
 * Models level pieces as turned boxes and answers two questions about them: what a ray straight
 * down meets first, and which box holds a point. BoxOf works out each box's axes, half sizes and
 * world bounds once; both queries then move points into a box's own frame, where its faces are
 * plain limits on each axis.
 */
#include "game/level/detail/LevelGeometry.h"

#include <cmath>

namespace CustomGame::LevelDetail {

using Platform::Vec3;

namespace {
Vec3 Local(const PieceBox& b, Vec3 v) { return {Vec3::Dot(v, b.axes[0]), Vec3::Dot(v, b.axes[1]), Vec3::Dot(v, b.axes[2])}; }
}  // namespace

// The boxes keep pointers to the pieces, so the description must outlive this object and its piece
// lists must not be reallocated meanwhile.
LevelGeometry::LevelGeometry(const LevelDescription& level) {
    for (const LevelPiece* p : level.Pieces()) _boxes.push_back(BoxOf(*p));
}

PieceBox LevelGeometry::BoxOf(const LevelPiece& piece) {
    const Platform::Quat q = Platform::Quat::Euler(piece.rotation);
    PieceBox b{&piece, piece.center, {q * Vec3::Right(), q * Vec3::Up(), q * Vec3::Forward()}, piece.size * 0.5f, {}};
    // Half extents of the upright box around the turned one: each axis adds its absolute share.
    // Half sizes of 4 and 1 turned 45° about the vertical reach 0.707 × 4 + 0.707 × 1 ≈ 3.54 along
    // x.
    Vec3 e;
    const float h[3] = {b.half.x, b.half.y, b.half.z};
    for (int i = 0; i < 3; ++i) {
        e.x += std::fabs(b.axes[i].x) * h[i];
        e.y += std::fabs(b.axes[i].y) * h[i];
        e.z += std::fabs(b.axes[i].z) * h[i];
    }
    b.bounds = Platform::Bounds::Around(b.center, e);
    return b;
}

std::optional<SurfaceHit> LevelGeometry::FirstBelow(Vec3 origin, float length,
                                                    const std::function<bool(const LevelPiece&)>& filter) const {
    std::optional<SurfaceHit> best;
    float bestT = length;
    const Vec3 down{0, -1, 0};
    for (const PieceBox& b : _boxes) {
        if (origin.x < b.bounds.min.x || origin.x > b.bounds.max.x || origin.z < b.bounds.min.z || origin.z > b.bounds.max.z ||
            origin.y < b.bounds.min.y || (filter && !filter(*b.piece)))
            continue;
        // Slabs in the box's own frame; the face entered last is the one hit.
        const Vec3 o = Local(b, origin - b.center), d = Local(b, down);
        const float ov[3] = {o.x, o.y, o.z}, dv[3] = {d.x, d.y, d.z}, h[3] = {b.half.x, b.half.y, b.half.z};
        float t0 = -1e30f, t1 = 1e30f, sign = 0;
        int axis = -1;
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            // The ray runs parallel to this pair of faces, so it either stays between them or
            // misses; dividing would blow up.
            if (std::fabs(dv[i]) < 1e-9f) {
                miss = std::fabs(ov[i]) > h[i];
                continue;
            }
            // With half height 1 and the origin 3 above the centre of an unturned box, ta is 4 and
            // tb is 2; the swap makes 2 the entry and marks the positive face, so the normal
            // points up.
            float ta = (-h[i] - ov[i]) / dv[i], tb = (h[i] - ov[i]) / dv[i], face = -1;
            if (ta > tb) std::swap(ta, tb), face = 1;
            if (ta > t0) t0 = ta, axis = i, sign = face;
            t1 = std::min(t1, tb);
            miss = t0 > t1;
        }
        // A negative entry means the ray starts inside the box or past it. On equal distances the
        // earlier piece is kept.
        if (miss || axis < 0 || t0 < 0 || t0 >= bestT) continue;
        bestT = t0;
        best = SurfaceHit{b.piece, origin + down * t0, b.axes[axis] * sign};
    }
    return best;
}

// The comparisons are strict, so a point lying on a face is not inside. Where boxes overlap, the
// first in piece order is returned.
const LevelPiece* LevelGeometry::Inside(Vec3 p) const {
    for (const PieceBox& b : _boxes) {
        const Vec3 l = Local(b, p - b.center);
        if (std::fabs(l.x) < b.half.x && std::fabs(l.y) < b.half.y && std::fabs(l.z) < b.half.z) return b.piece;
    }
    return nullptr;
}

}  // namespace CustomGame::LevelDetail
