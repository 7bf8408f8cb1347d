/*
 * Converts points between world, viewport and screen space by chaining small steps: world goes
 * through the view and projection matrices to viewport, and the pixel rectangle takes viewport to
 * screen. Matrices and planes are rebuilt from the current transform and settings on each call, so
 * nothing needs invalidating after a change. Cameras enter a shared list on activation and leave
 * it on deactivation, and the main camera lookup reads that list.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {
// Holds non-owning pointers in activation order. Being a function-local static, it is constructed
// on first use, whichever camera activates first.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

PixelRect Camera::PixelRectangle() const {
    if (_pixelRect) return *_pixelRect;
    const Application& app = Application::Current();
    return {0, 0, static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
}

float Camera::Aspect() const {
    if (_aspect) return *_aspect;
    PixelRect r = PixelRectangle();
    // A rectangle without height yields a square aspect instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::WorldToCameraMatrix() const {
    const Transform& tf = Tf();
    return (Mat4::Translate(tf.Position()) * Mat4::Rotate(tf.Rotation())).Inverse();
}

Mat4 Camera::ProjectionMatrix() const {
    if (_orthographic) {
        const float h = _orthographicSize, w = h * Aspect();
        return Mat4::Orthographic(-w, w, -h, h, _near, _far);
    }
    return Mat4::Perspective(_fieldOfView, Aspect(), _near, _far);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
    const Vec3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vec4 clip = ProjectionMatrix() * Vec4{view.x, view.y, view.z, 1};
    // A point in the camera's own plane has w = 0 in perspective; the tiny substitute keeps the
    // division finite. The returned z is the view depth, not clip depth, because ViewportToWorld
    // takes that same depth to undo this.
    const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vec3 Camera::ViewportToScreen(Vec3 v) const {
    PixelRect r = PixelRectangle();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vec3 Camera::ScreenToViewport(Vec3 s) const {
    PixelRect r = PixelRectangle();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0, r.height != 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::WorldToScreen(Vec3 world) const { return ViewportToScreen(WorldToViewport(world)); }

Vec3 Camera::ViewportToWorld(Vec3 v) const {
    // The point at depth v.z along the viewport ray's camera-space line.
    const float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    Vec3 local;
    if (_orthographic) {
        local = {nx * _orthographicSize * Aspect(), ny * _orthographicSize, v.z};
    } else {
        // Half the visible height at depth 1. With a 60 degree field of view t is about 0.577, so
        // the top edge (v.y = 1) at depth 10 lies about 5.77 units above the axis.
        const float t = std::tan(_fieldOfView * Mathf::Deg2Rad * 0.5f);
        local = {nx * t * Aspect() * v.z, ny * t * v.z, v.z};
    }
    const Transform& tf = Tf();
    return tf.Position() + tf.Rotation() * local;
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Ray Camera::ViewportRay(Vec2 viewport) const {
    const Vec3 nearPoint = ViewportToWorld({viewport.x, viewport.y, _near});
    if (_orthographic) return {nearPoint, Tf().Forward()};
    // Perspective rays fan out from the camera position, so each direction depends on the point;
    // orthographic rays above all run parallel to forward.
    return {nearPoint, (nearPoint - Tf().Position()).Normalized()};
}

Ray Camera::ScreenRay(Vec2 screen) const {
    Vec3 v = ScreenToViewport({screen.x, screen.y, 0});
    return ViewportRay({v.x, v.y});
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    // Rows of the view-projection matrix combine into the six planes of the clip volume.
    const Mat4 m = ViewProjectionMatrix();
    auto row = [&](int r) { return Vec4{m(r, 0), m(r, 1), m(r, 2), m(r, 3)}; };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A clip test such as x >= -w becomes (r3 + r0) · p >= 0, and x <= w becomes (r3 - r0) · p >=
    // 0. Dividing both n and d by the normal's length turns plane distances into world units,
    // which CullingGroup::Update compares with sphere radii.
    auto plane = [](Vec4 a, Vec4 b, float sign) {
        Vec3 n{a.x + sign * b.x, a.y + sign * b.y, a.z + sign * b.z};
        float d = a.w + sign * b.w;
        float len = n.Length();
        return len > 0 ? Plane{n / len, d / len} : Plane{};
    };
    return {plane(r3, r0, 1), plane(r3, r0, -1), plane(r3, r1, 1), plane(r3, r1, -1), plane(r3, r2, 1), plane(r3, r2, -1)};
}

Camera* Camera::Main() {
    auto& all = Registry();
    for (Camera* c : all)
        if (c->Object().CompareTag(kMainCameraTag)) return c;
    return all.empty() ? nullptr : all.front();
}

const std::vector<Camera*>& Camera::AllCameras() { return Registry(); }

void Camera::OnActivate() { Registry().push_back(this); }
void Camera::OnDeactivate() { std::erase(Registry(), this); }

}  // namespace Platform
