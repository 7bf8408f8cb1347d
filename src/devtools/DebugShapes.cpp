// Debug shapes, each a handful of debug lines.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "devtools/DebugTools.h"
#include "platform/fields/TypeName.h"
#include "platform/graphics/DebugLines.h"
#include "platform/log/Log.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

using Platform::Color;
using Platform::Vec3;

// 24 segments put a corner every 15 degrees; a wire sphere is three such circles, so it costs 72
// lines.
constexpr int kCircleSegments = 24;

// The engine test comes first, so the options are read only when there is a current engine.
bool Drawing() { return Platform::Engine::HasCurrent() && !ICoreGame::CurrentOptions().isRelease; }

// The 12 edges between eight corners numbered by their bits: x (1), y (2), z (4).
void DrawBox(const std::array<Vec3, 8>& corner, Color color, float duration) {
    // Two corners share an edge when their numbers differ in one bit. Starting only from the end
    // where that bit is clear gives each edge once: corner 0 leads to 1, 2 and 4, corner 5 only to
    // 7, and corner 7 starts none, 12 in total.
    for (int a = 0; a < 8; ++a)
        for (int bit : {1, 2, 4})
            if (!(a & bit)) DebugTools::DrawLine(corner[a], corner[a | bit], color, duration);
}

// The index bits must match the numbering DrawBox reads, or its edges would cut across the box.
// Index 5 (bits 1 and 4) is the corner at +x/2, -y/2, +z/2. `place` runs last, on the finished
// corner, so a transform also moves and turns the offset from the center.
template <class Place>
std::array<Vec3, 8> Corners(Vec3 center, Vec3 size, Place place) {
    std::array<Vec3, 8> c;
    for (int i = 0; i < 8; ++i) {
        const Vec3 sign{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f};
        c[i] = place(center + Vec3{size.x * sign.x, size.y * sign.y, size.z * sign.z});
    }
    return c;
}

// The two axes span the circle's plane. They need to be perpendicular and of unit length,
// otherwise the outline becomes an ellipse.
void DrawCircle(Vec3 center, Vec3 axisA, Vec3 axisB, float radius, Color color, float duration) {
    const float step = 2 * std::numbers::pi_v<float> / kCircleSegments;
    Vec3 previous = center + axisA * radius;
    for (int i = 1; i <= kCircleSegments; ++i) {
        // The angle comes from the index instead of a running sum, so rounding does not build up,
        // and the last step, a full turn, closes the outline.
        const float a = step * static_cast<float>(i);
        const Vec3 next = center + (axisA * std::cos(a) + axisB * std::sin(a)) * radius;
        DebugTools::DrawLine(previous, next, color, duration);
        previous = next;
    }
}

}  // namespace

void DebugTools::DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    // The shapes all end in this call, so this one test keeps them out of release builds. Their
    // geometry, and the error for an unsupported collider, are still produced there.
    if (!Drawing()) return;
    Platform::DebugLines::Of(Platform::Engine::Current()).Add(start, end, color, duration);
}

void DebugTools::DrawCube(Vec3 center, Vec3 size, Color color, float duration) {
    DrawBox(Corners(center, size, [](Vec3 p) { return p; }), color, duration);
}

void DebugTools::DrawCubeGL(Vec3 center, Vec3 size, Color color) { DrawCube(center, size, color); }

void DebugTools::DrawBoundsGL(const Platform::Bounds& bounds, Color color) { DrawCube(bounds.Center(), bounds.Size(), color); }

void DebugTools::DrawRect(Platform::Vec2 center, Platform::Vec2 size, Color color, float duration) {
    // Center (1, 2) with size (4, 2) gives x from -1 to 3 and y from 1 to 3. A negative size swaps
    // opposite sides and leaves the same outline.
    const float x0 = center.x - size.x / 2, x1 = center.x + size.x / 2;
    const float y0 = center.y - size.y / 2, y1 = center.y + size.y / 2;
    DrawLine({x0, y0, 0}, {x1, y0, 0}, color, duration);
    DrawLine({x1, y0, 0}, {x1, y1, 0}, color, duration);
    DrawLine({x1, y1, 0}, {x0, y1, 0}, color, duration);
    DrawLine({x0, y1, 0}, {x0, y0, 0}, color, duration);
}

void DebugTools::DrawPoint(Vec3 position, Color color, float scale, float duration) {
    for (Vec3 axis : {Vec3::Up(), Vec3::Right(), Vec3::Forward()})
        DrawLine(position - axis * scale, position + axis * scale, color, duration);
}

void DebugTools::DrawCollider(const Platform::Collider& collider, Color color, float duration) {
    const Platform::Transform& tf = collider.Tf();
    if (const auto* box = dynamic_cast<const Platform::BoxCollider*>(&collider)) {
        // The corners are built in the collider's local space and transformed one by one, so
        // uneven scale and rotation both show.
        DrawBox(Corners(box->Center(), box->Size(), [&tf](Vec3 p) { return tf.TransformPoint(p); }), color, duration);
        return;
    }
    if (const auto* sphere = dynamic_cast<const Platform::SphereCollider*>(&collider)) {
        const Vec3 s = tf.LossyScale();
        // A sphere has one radius, so the largest absolute scale is used: radius 0.5 under scale
        // (1, -3, 2) is drawn as 1.5. The absolute value keeps a mirrored object from giving a
        // negative radius.
        const float radius = sphere->Radius() * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        const Vec3 c = tf.TransformPoint(sphere->Center());
        DrawCircle(c, tf.Right(), tf.Up(), radius, color, duration);
        DrawCircle(c, tf.Right(), tf.Forward(), radius, color, duration);
        DrawCircle(c, tf.Up(), tf.Forward(), radius, color, duration);
        return;
    }
    const std::string type = Platform::TypeName(typeid(collider));
    Platform::Log::Error(std::string(kColliderNotSupported) + collider.Object().Name() + " (" + type + ") type: " + type +
                         " not supported");
}

void DebugTools::ArrowForDebug(Vec3 position, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle,
                               float duration) {
    // A zero vector has no direction for LookRotation to face, so it is dropped before any line is
    // added.
    if (direction.SqrLength() <= 0) return;
    const Vec3 tip = position + direction;
    DrawLine(position, tip, color, duration);
    // The head strokes point back from the tip, turned about the arrow's own up axis.
    const Platform::Quat look = Platform::Quat::LookRotation(direction);
    // A turn of 180 would point straight back along the shaft. The default angle of 20 gives 200
    // and 160, one stroke on each side with 40 degrees between them.
    for (float turn : {180 + arrowHeadAngle, 180 - arrowHeadAngle}) {
        // The turn applies to Forward first and `look` second, which keeps the turn in the arrow's
        // own frame whatever way it points.
        const Vec3 stroke = look * Platform::Quat::Euler(0, turn, 0) * Vec3::Forward();
        DrawLine(tip, tip + stroke * arrowHeadLength, color, duration);
    }
}

void DebugTools::ArrowGL(Vec3 position, Vec3 direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    ArrowForDebug(position, direction, color, arrowHeadLength, arrowHeadAngle);
}

void DebugTools::TransformDebug(const Platform::Transform& transform, float size, float duration) {
    const Vec3 at = transform.Position();
    // The head strokes stay 0.25 long whatever `size` is; only the shaft grows.
    ArrowForDebug(at, transform.Right() * size, {1, 0, 0, 1}, 0.25f, 20, duration);
    ArrowForDebug(at, transform.Up() * size, {0, 1, 0, 1}, 0.25f, 20, duration);
    ArrowForDebug(at, transform.Forward() * size, {0, 0, 1, 1}, 0.25f, 20, duration);
}

}  // namespace Core
