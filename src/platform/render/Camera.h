#pragma once
// The rendering model's camera: a projection and the conversions between world, viewport
// (0..1, origin bottom-left) and screen (pixels, origin bottom-left) space. It looks along its
// object's forward axis. Drawing is a driver's business; this class knows no graphics API.
#include <array>
#include <optional>
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/scene/Component.h"

namespace Platform {

// Pixels, origin at the bottom-left of the screen.
struct PixelRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the visible height in world units.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const { return _near; }
    void SetNearClip(float distance) { _near = distance; }
    float FarClip() const { return _far; }
    void SetFarClip(float distance) { _far = distance; }

    // The whole screen of the application unless a rectangle is set.
    PixelRect PixelRectangle() const;
    void SetPixelRect(PixelRect rect) { _pixelRect = rect; }
    void ResetPixelRect() { _pixelRect.reset(); }
    // Width over height of the pixel rectangle unless set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect.reset(); }

    // World to camera space (left-handed: x right, y up, z forward); the object's scale is ignored.
    Mat4 WorldToCameraMatrix() const;
    // Camera space to clip space: depth near..far maps to −1..1.
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // z of the results is the depth in front of the camera, in world units.
    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToViewport(Vec3 screen) const;
    Vec3 ViewportToScreen(Vec3 viewport) const;
    // z of the argument is the depth in front of the camera.
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    // From the near plane through the point, unit direction.
    Ray ViewportRay(Vec2 viewport) const;
    Ray ScreenRay(Vec2 screen) const;

    // Left, right, bottom, top, near, far; normals point into the frustum.
    std::array<Plane, 6> FrustumPlanes() const;

    // The first enabled camera tagged "MainCamera", else the first enabled camera, else none.
    static Camera* Main();
    static const std::vector<Camera*>& AllCameras();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool _orthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _near = 0.3f;
    float _far = 1000;
    std::optional<PixelRect> _pixelRect;
    std::optional<float> _aspect;
};

}  // namespace Platform
