/*
 * Turns a collider's local shape and pose into a world-space sphere, capsule, box or mesh
 * placeholder, and answers bounds, overlap, ray and same-pose questions about the result. The
 * MakeWorldShape overloads fix the conventions the rest relies on: sizes are non-negative with
 * scale already applied, and a capsule's long axis is axes[0]. Overlap treats spheres and capsules
 * alike, as a core segment with a radius, and compares squared distances; two boxes go through a
 * separating-axis test instead. Touching counts as overlapping. Nothing here keeps state between
 * calls, and meshes get only a pose, not geometry.
 */
#include "platform/physics/detail/WorldShape.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Transform.h"

namespace Platform::PhysicsDetail {
namespace {

float MaxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Dot products replace an inverse rotation, which works only while the three axes are orthonormal.
Vec3 Component(const Vec3 axes[3], Vec3 v) { return {Vec3::Dot(v, axes[0]), Vec3::Dot(v, axes[1]), Vec3::Dot(v, axes[2])}; }

// Only the part of each coordinate beyond its face adds distance, so a point inside gives 0. With
// half extents (1, 1, 1), a local point (3, 0.5, 2) gives 2² + 0 + 1² = 5.
float SqrDistancePointBox(Vec3 p, const WorldShape& box) {
    Vec3 l = Component(box.axes, p - box.center);
    float d = 0;
    const float v[3] = {l.x, l.y, l.z};
    const float h[3] = {box.half.x, box.half.y, box.half.z};
    for (int i = 0; i < 3; ++i) {
        float e = std::fabs(v[i]) - h[i];
        if (e > 0) d += e * e;
    }
    return d;
}

float SqrDistancePointSegment(Vec3 p, Vec3 a, Vec3 b) {
    Vec3 ab = b - a;
    float len2 = ab.SqrLength();
    // A segment shorter than about 1e-6 is treated as the point a, which avoids dividing by a zero
    // length.
    float t = len2 > 1e-12f ? Mathf::Clamp01(Vec3::Dot(p - a, ab) / len2) : 0.0f;
    return (a + ab * t - p).SqrLength();
}

// Closest points of two segments (p1q1, p2q2), squared distance.
float SqrDistanceSegments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.SqrLength(), e = d2.SqrLength(), f = Vec3::Dot(d2, r);
    float s = 0, t = 0;
    const float eps = 1e-12f;
    if (a <= eps && e <= eps) return r.SqrLength();
    if (a <= eps) {
        // The first segment is a point here, so its projection onto the second, clamped to the
        // ends, is the answer.
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vec3::Dot(d1, r);
        if (e <= eps) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vec3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Closest point on the first segment to the other's infinite line. Parallel segments
            // make denom vanish; any s would then do as a start, so 0 is taken and t is worked out
            // from it.
            s = denom > eps ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves 0..1 it is pinned to that end, and s must be solved again for the
            // pinned point; the earlier s was the best match for a point that is not on the
            // segment.
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return (p1 + d1 * s - (p2 + d2 * t)).SqrLength();
}

// Ends of the core segment. MakeWorldShape sets no halfSegment for spheres, so sphere tests count
// on it being zero, which makes both ends the centre.
void Segment(const WorldShape& s, Vec3& a, Vec3& b) {
    a = s.center - s.axes[0] * s.halfSegment;
    b = s.center + s.axes[0] * s.halfSegment;
}

// Slab test of the segment a→b (parameter 0..1) against an axis-aligned box around the origin.
bool SegmentHitsLocalBox(Vec3 a, Vec3 b, Vec3 half) {
    float t0 = 0, t1 = 1;
    const float o[3] = {a.x, a.y, a.z}, d[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, h[3] = {half.x, half.y, half.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            // Parallel to this pair of faces: dividing would blow up, and the start alone decides
            // whether the segment lies between them.
            if (std::fabs(o[i]) > h[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float ta = (-h[i] - o[i]) * inv, tb = (h[i] - o[i]) * inv;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

// Works in the box's own frame, where the box is axis-aligned. The slab test settles crossing
// segments with an exact 0, leaving the search only segments that stay outside.
float SqrDistanceSegmentBox(Vec3 a, Vec3 b, const WorldShape& box) {
    Vec3 la = Component(box.axes, a - box.center), lb = Component(box.axes, b - box.center);
    if (SegmentHitsLocalBox(la, lb, box.half)) return 0;
    // The distance to a convex set is convex along the segment: a golden-section search finds it.
    auto f = [&](float t) {
        Vec3 p = la + (lb - la) * t;
        float d = 0;
        const float v[3] = {p.x, p.y, p.z}, h[3] = {box.half.x, box.half.y, box.half.z};
        for (int i = 0; i < 3; ++i) {
            float e = std::fabs(v[i]) - h[i];
            if (e > 0) d += e * e;
        }
        return d;
    };
    // The reciprocal golden ratio satisfies g * g = 1 - g, so after each cut one of the two old
    // probes sits where a new one is needed and f runs once per step. Forty steps shrink the
    // interval to about 4e-9 of the segment.
    const float g = 0.6180339887f;
    float lo = 0, hi = 1;
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 40; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = f(x2);
        }
    }
    // The probes approach an end of the segment but never land on it, so both ends are evaluated
    // in their own right.
    return std::min({f1, f2, f(0), f(1)});
}

bool BoxBox(const WorldShape& A, const WorldShape& B) {
    // Separating axes: three faces of each box and the nine edge cross products.
    const float ea[3] = {A.half.x, A.half.y, A.half.z}, eb[3] = {B.half.x, B.half.y, B.half.z};
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vec3::Dot(A.axes[i], B.axes[j]);
            // The small padding matters when edges are nearly parallel: their cross product is
            // then close to zero, and rounding alone could otherwise report a separation. It errs
            // towards overlap.
            AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
        }
    Vec3 tw = B.center - A.center;
    const float t[3] = {Vec3::Dot(tw, A.axes[0]), Vec3::Dot(tw, A.axes[1]), Vec3::Dot(tw, A.axes[2])};
    for (int i = 0; i < 3; ++i) {
        float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        // Apart if the centre distance along this axis exceeds both reaches. Two aligned boxes of
        // half extent 0.5 with centres 1 apart compare 1 with about 1.0000015, so they still
        // overlap.
        if (std::fabs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
        if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            // The axis A.axes[i] × B.axes[j] is not normalised; its length scales both sides
            // equally, so the comparison holds.
            if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

// Core of a rounded shape: a point (sphere) or a segment (capsule), plus a radius.
bool RoundedVsRounded(const WorldShape& a, const WorldShape& b) {
    Vec3 a0, a1, b0, b1;
    Segment(a, a0, a1);
    Segment(b, b0, b1);
    float r = a.radius + b.radius;
    return SqrDistanceSegments(a0, a1, b0, b1) <= r * r;
}

bool RoundedVsBox(const WorldShape& s, const WorldShape& box) {
    // A sphere needs only the closed-form point distance, which spares it the iterative search
    // that capsules go through.
    if (s.kind == ShapeKind::Sphere) return SqrDistancePointBox(s.center, box) <= s.radius * s.radius;
    Vec3 a, b;
    Segment(s, a, b);
    return SqrDistanceSegmentBox(a, b, box) <= s.radius * s.radius;
}

// Solves t² + 2bt + cc = 0, which assumes d has unit length. From (-3, 0, 0) along +x at a unit
// sphere on the origin, b = -3 and cc = 8, so disc = 1 and t = 2.
bool RaySphere(Vec3 c, float r, Vec3 o, Vec3 d, float& t) {
    Vec3 m = o - c;
    float b = Vec3::Dot(m, d);
    float cc = m.SqrLength() - r * r;
    if (cc <= 0) return false;  // starts inside
    // The start is outside by now, so a ray pointing away from the centre can't meet the sphere.
    if (b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

WorldShape MakeWorldShape(const ColliderShape& local, Vec3 position, Quat rotation, Vec3 scale) {
    WorldShape s;
    s.kind = local.kind;
    s.axes[0] = rotation * Vec3::Right();
    s.axes[1] = rotation * Vec3::Up();
    s.axes[2] = rotation * Vec3::Forward();
    // A mesh returns before the local centre and sizes are applied, so its centre is the
    // transform's position itself.
    if (local.kind == ShapeKind::Mesh) {
        s.center = position;
        return s;
    }
    s.center = position + rotation * Vec3::Scale(local.center, scale);
    switch (local.kind) {
        case ShapeKind::Box:
            // Absolute values keep the half extents non-negative under a mirroring scale; the box
            // tests depend on that.
            s.half = {std::fabs(local.size.x * scale.x) * 0.5f, std::fabs(local.size.y * scale.y) * 0.5f,
                      std::fabs(local.size.z * scale.z) * 0.5f};
            break;
        case ShapeKind::Sphere:
            // The largest scale wins because a sphere must stay round: radius 0.5 under scale (2,
            // -3, 1) becomes 1.5.
            s.radius = std::fabs(local.radius) * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            break;
        case ShapeKind::Capsule: {
            int axis = std::clamp(local.direction, 0, 2);
            const float sc[3] = {scale.x, scale.y, scale.z};
            float radial = axis == 0 ? MaxAbs(sc[1], sc[2]) : axis == 1 ? MaxAbs(sc[0], sc[2]) : MaxAbs(sc[0], sc[1]);
            s.radius = std::fabs(local.radius) * radial;
            float height = std::fabs(local.height * sc[axis]);
            // Height includes the round caps. Along y with radius 0.5, height 2 and scale (1, 3,
            // 1), the radius stays 0.5 and halfSegment is 6 / 2 - 0.5 = 2.5. A height below the
            // diameter clamps to 0, leaving a sphere.
            s.halfSegment = std::max(0.0f, height * 0.5f - s.radius);
            // The axis first, then the other two in turn: a simulated capsule keeps its twist.
            const Vec3 cols[3] = {s.axes[0], s.axes[1], s.axes[2]};
            s.axes[0] = cols[axis];
            // Taking the others in cyclic order keeps the handedness of the frame; swapping these
            // two would mirror it.
            s.axes[1] = cols[(axis + 1) % 3];
            s.axes[2] = cols[(axis + 2) % 3];
            break;
        }
        case ShapeKind::Mesh: break;
    }
    return s;
}

WorldShape MakeWorldShape(const ColliderShape& local, const Transform& tf) {
    return MakeWorldShape(local, tf.Position(), tf.Rotation(), tf.LossyScale());
}

WorldShape SphereShape(Vec3 center, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = center;
    s.radius = radius;
    return s;
}

Bounds ShapeBounds(const WorldShape& s) {
    switch (s.kind) {
        case ShapeKind::Sphere: return Bounds::Around(s.center, {s.radius, s.radius, s.radius});
        case ShapeKind::Capsule: {
            // The farther core end on each world axis, widened by the radius; the box is tight at
            // any tilt.
            Vec3 e{std::fabs(s.axes[0].x) * s.halfSegment + s.radius, std::fabs(s.axes[0].y) * s.halfSegment + s.radius,
                   std::fabs(s.axes[0].z) * s.halfSegment + s.radius};
            return Bounds::Around(s.center, e);
        }
        case ShapeKind::Box: {
            Vec3 e;
            for (int i = 0; i < 3; ++i) {
                const float h = i == 0 ? s.half.x : i == 1 ? s.half.y : s.half.z;
                // Each box axis adds its share to the world extent. A cube of half extent 1 turned
                // 45° about y reaches 0.707 + 0.707 = 1.414 along x.
                e.x += std::fabs(s.axes[i].x) * h;
                e.y += std::fabs(s.axes[i].y) * h;
                e.z += std::fabs(s.axes[i].z) * h;
            }
            return Bounds::Around(s.center, e);
        }
        case ShapeKind::Mesh: break;
    }
    return Bounds::Around(s.center, {});
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    const bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
    if (aBox && bBox) return BoxBox(a, b);
    // RoundedVsBox takes the rounded shape first, hence the swapped arguments.
    if (aBox) return RoundedVsBox(b, a);
    if (bBox) return RoundedVsBox(a, b);
    return RoundedVsRounded(a, b);
}

// Expects a unit direction, so that t is a distance. A ray starting inside a shape misses it, and
// on a miss neither distance nor normal is written.
bool RayShape(const WorldShape& s, Vec3 o, Vec3 d, float maxDistance, float& distance, Vec3& normal) {
    float t = 0;
    switch (s.kind) {
        case ShapeKind::Sphere:
            if (!RaySphere(s.center, s.radius, o, d, t) || t > maxDistance) return false;
            normal = (o + d * t - s.center).Normalized();
            break;
        case ShapeKind::Box: {
            Vec3 lo = Component(s.axes, o - s.center), ld = Component(s.axes, d);
            const float ov[3] = {lo.x, lo.y, lo.z}, dv[3] = {ld.x, ld.y, ld.z}, h[3] = {s.half.x, s.half.y, s.half.z};
            float t0 = -1e30f, t1 = 1e30f;
            int axis = -1;
            float sign = 0;
            for (int i = 0; i < 3; ++i) {
                if (std::fabs(dv[i]) < 1e-12f) {
                    if (std::fabs(ov[i]) > h[i]) return false;
                    continue;
                }
                float inv = 1.0f / dv[i];
                float ta = (-h[i] - ov[i]) * inv, tb = (h[i] - ov[i]) * inv;
                float faceSign = -1;
                if (ta > tb) {
                    std::swap(ta, tb);
                    faceSign = 1;
                }
                // The last slab entered gives the hit face. From local (-3, 0, 0) along +x at half
                // extent 1, the x slab spans 2 to 4, so the hit is at 2 with normal -axes[0].
                if (ta > t0) {
                    t0 = ta;
                    axis = i;
                    sign = faceSign;
                }
                t1 = std::min(t1, tb);
                if (t0 > t1) return false;
            }
            if (axis < 0 || t0 < 0 || t0 > maxDistance) return false;  // inside, or behind
            t = t0;
            normal = s.axes[axis] * sign;
            break;
        }
        case ShapeKind::Capsule: {
            Vec3 a, b;
            Segment(s, a, b);
            if (SqrDistancePointSegment(o, a, b) <= s.radius * s.radius) return false;
            float best = 1e30f;
            Vec3 bestNormal;
            const Vec3 u = s.axes[0];
            const float len = 2 * s.halfSegment;
            Vec3 m = o - a;
            // Removing the part along the axis turns the side test into a ray against a circle. dp
            // is generally shorter than unit length, so the full quadratic with qa is needed.
            Vec3 dp = d - u * Vec3::Dot(d, u), mp = m - u * Vec3::Dot(m, u);
            float qa = dp.SqrLength(), qb = Vec3::Dot(mp, dp), qc = mp.SqrLength() - s.radius * s.radius;
            if (qa > 1e-12f) {
                float disc = qb * qb - qa * qc;
                if (disc >= 0) {
                    float tc = (-qb - std::sqrt(disc)) / qa;
                    float along = Vec3::Dot(m + d * tc, u);
                    // The quadratic describes an endless cylinder; hits beyond the core segment
                    // are left to the cap spheres below.
                    if (tc >= 0 && along >= 0 && along <= len) {
                        best = tc;
                        Vec3 p = o + d * tc;
                        bestNormal = (p - (a + u * along)).Normalized();
                    }
                }
            }
            for (Vec3 c : {a, b}) {
                float ts;
                if (RaySphere(c, s.radius, o, d, ts) && ts < best) {
                    best = ts;
                    bestNormal = (o + d * ts - c).Normalized();
                }
            }
            // With no hit, best is still 1e30 and this same test rejects it, so maxDistance has to
            // stay below that.
            if (best > maxDistance) return false;
            t = best;
            normal = bestNormal;
            break;
        }
        case ShapeKind::Mesh: return false;
    }
    distance = t;
    return true;
}

// Compares within 1e-5 rather than exactly, so rounding noise doesn't count as a change. Axes are
// compared for every kind, so even a sphere turned in place differs.
bool SamePose(const WorldShape& a, const WorldShape& b) {
    auto near = [](Vec3 p, Vec3 q, float eps) { return (p - q).SqrLength() <= eps * eps; };
    const float eps = 1e-5f;
    return a.kind == b.kind && near(a.center, b.center, eps) && near(a.axes[0], b.axes[0], eps) &&
           near(a.axes[1], b.axes[1], eps) && near(a.axes[2], b.axes[2], eps) && near(a.half, b.half, eps) &&
           std::fabs(a.radius - b.radius) <= eps && std::fabs(a.halfSegment - b.halfSegment) <= eps;
}

}  // namespace Platform::PhysicsDetail
