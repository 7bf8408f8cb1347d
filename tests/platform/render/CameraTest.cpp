// Camera projections: round trips between world, viewport and screen, rays, frustum planes.
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "support/VecMatchers.h"

namespace Platform::Testing {
namespace {

class CameraTest : public EngineFixture {
protected:
    // The screen size belongs to the current application, not to a camera. Portrait 1080 by 1920
    // gives the aspect of 0.5625 that the tests count on.
    CameraTest() { Application::Current().setScreenSize(1080, 1920); }
    // Puts the shared application settings back, so that the screen size does not leak into later
    // tests.
    ~CameraTest() override { Application::Current().ResetToDefaults(); }

    Camera& MakeCamera(bool ortho, Vec3 position, Vec3 euler, const char* name = "Cam") {
        SceneObject& o = SceneObject::Create(name);
        o.Tf().SetPosition(position);
        o.Tf().SetEulerAngles(euler);
        Camera& c = o.AddComponent<Camera>();
        c.SetOrthographic(ortho);
        return c;
    }
};

TEST_F(CameraTest, WorldViewportScreenRoundTrips) {
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera(ortho, {3, 10, -8}, {40, 25, 0});
        // All four points lie in front of the camera, the nearest about 5.3 units deep. A
        // perspective projection divides by depth and could not be reversed for a point at depth
        // 0.
        const Vec3 points[] = {{0, 0, 0}, {5, 2, 3}, {-4, 8, 1}, {3, 10, 2}};
        for (Vec3 p : points) {
            const std::string what = std::string(ortho ? "ortho " : "persp ") + std::to_string(p.x);
            Vec3 v = cam.WorldToViewport(p);
            // The viewport position keeps the depth in z, and that is what makes the way back to a
            // single world point possible.
            EXPECT_TRUE(Near(cam.ViewportToWorld(v), p, 1e-3f)) << what;
            Vec3 s = cam.WorldToScreen(p);
            EXPECT_TRUE(Near(cam.ScreenToViewport(s), v, 1e-5f)) << what;
            EXPECT_TRUE(Near(cam.ScreenToWorld(s), p, 1e-3f)) << what;
            // The ray through the point's viewport position passes through the point.
            Ray r = cam.ViewportRay({v.x, v.y});
            // Projects the point onto the ray. The dot product is a distance along the ray only if
            // the direction has unit length, which is checked below.
            Vec3 along = r.GetPoint(Vec3::Dot(p - r.origin, r.direction));
            EXPECT_TRUE(Near(along, p, 1e-3f)) << what + " ray";
            EXPECT_NEAR(r.direction.Length(), 1, 1e-5f);
        }
        Destroy(cam.Object());
        engine.Step();
    }
}

TEST_F(CameraTest, CentreOfTheViewLiesOnTheForwardAxis) {
    Camera& cam = MakeCamera(false, {0, 5, 0}, {90, 0, 0});  // looking straight down
    Vec3 v = cam.WorldToViewport({0, 0, 0});
    // The depth is measured from the camera itself, 5 units up, and not from the near plane.
    EXPECT_TRUE(Near(v, {0.5f, 0.5f, 5}, 1e-5f)) << "below";
    Ray r = cam.ViewportRay({0.5f, 0.5f});
    EXPECT_TRUE(Near(r.direction, {0, -1, 0}, 1e-5f)) << "forward";
    // Rays start on the near plane, so the origin lies below the camera by the near distance.
    EXPECT_TRUE(Near(r.origin, {0, 5 - cam.NearClip(), 0}, 1e-4f)) << "near plane";
    // A perspective camera of 60 degrees sees half the height at depth d up to d tan 30.
    Vec3 top = cam.WorldToViewport({0, 0, 5 * std::tan(30 * Mathf::Deg2Rad)});
    // Looking straight down turns the camera's up towards +z. At depth 5 the half height is 5 tan
    // 30, about 2.89, so that point lands on the top edge.
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    Vec3 screen = cam.WorldToScreen({0, 0, 0});
    EXPECT_TRUE(Near(screen, {540, 960, 5}, 1e-2f)) << "screen centre";
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeightAndRaysAreParallel) {
    Camera& cam = MakeCamera(true, {0, 0, -10}, {});
    cam.SetOrthographicSize(5);
    EXPECT_NEAR(cam.WorldToViewport({0, 5, 0}).y, 1.0f, 1e-5f);
    // The half width is the size times the aspect: 5 * 0.5625 = 2.8125.
    EXPECT_NEAR(cam.WorldToViewport({5 * cam.Aspect(), 0, 0}).x, 1.0f, 1e-5f);
    EXPECT_TRUE(Near(cam.ViewportRay({0, 0}).direction, {0, 0, 1}, 1e-6f)) << "corner ray";
    EXPECT_TRUE(Near(cam.ViewportRay({1, 1}).direction, {0, 0, 1}, 1e-6f)) << "corner ray";
}

TEST_F(CameraTest, PixelRectAndAspectFollowTheScreenUnlessSet) {
    Camera& cam = MakeCamera(false, {}, {});
    EXPECT_NEAR(cam.Aspect(), 1080.0f / 1920.0f, 1e-6f);
    cam.SetPixelRect({100, 200, 400, 400});
    EXPECT_FLOAT_EQ(cam.Aspect(), 1);
    // The rect starts at (100, 200) and is 400 wide and high, so its centre is (100 + 200, 200 +
    // 200). The depth passes through unchanged.
    EXPECT_TRUE(Near(cam.ViewportToScreen({0.5f, 0.5f, 1}), {300, 400, 1}, 1e-4f)) << "rect centre";
    EXPECT_TRUE(Near(cam.ScreenToViewport({100, 600, 0}), {0, 1, 0}, 1e-6f)) << "rect corner";
    cam.ResetPixelRect();
    // The size changes after the reset, so an aspect of 2 shows that the camera follows the screen
    // again and holds no old value.
    Application::Current().setScreenSize(800, 400);
    EXPECT_FLOAT_EQ(cam.Aspect(), 2);
}

TEST_F(CameraTest, FrustumPlanesEncloseWhatTheCameraSees) {
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera(ortho, {0, 0, 0}, {0, 30, 0});
        cam.SetFarClip(50);
        auto planes = cam.FrustumPlanes();
        // The planes face inwards: a point is inside only if it is on the positive side of all of
        // them.
        auto inside = [&](Vec3 p) {
            for (const Plane& pl : planes)
                if (pl.GetDistanceToPoint(p) < 0) return false;
            return true;
        };
        const Vec3 fwd = cam.Tf().Forward();
        EXPECT_TRUE(inside(fwd * 10)) << ortho;
        EXPECT_FALSE(inside(fwd * -1)) << ortho;
        // The far plane was set to 50, so 60 lies beyond it.
        EXPECT_FALSE(inside(fwd * 60)) << ortho;
        EXPECT_FALSE(inside(fwd * 0.1f)) << ortho << ": before the near plane";
        EXPECT_FALSE(inside(fwd * 10 + cam.Tf().Up() * 40)) << ortho;
        // Points the camera projects inside the viewport are inside the planes, and the reverse.
        for (Vec3 vp : {Vec3{0.01f, 0.01f, 20}, Vec3{0.99f, 0.5f, 20}, Vec3{0.5f, 0.99f, 49}})
            EXPECT_TRUE(inside(cam.ViewportToWorld(vp)));
        // Just past the left edge and just past the top edge, at a depth well between the near and
        // far planes.
        for (Vec3 vp : {Vec3{-0.01f, 0.5f, 20}, Vec3{0.5f, 1.01f, 20}}) EXPECT_FALSE(inside(cam.ViewportToWorld(vp)));
        Destroy(cam.Object());
        engine.Step();
    }
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& a = MakeCamera(false, {}, {}, "A");
    Camera& b = MakeCamera(false, {}, {}, "B");
    EXPECT_EQ(Camera::Main(), &a);
    // The tag outranks creation order, so b takes over although a came first.
    b.Object().SetTag(Camera::kMainCameraTag);
    EXPECT_EQ(Camera::Main(), &b);
    // A disabled camera is passed over even when tagged, and the choice falls back to a.
    b.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &a);
    // Now a is inactive and b disabled, so no camera qualifies.
    a.Object().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    b.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &b);
}

}  // namespace
}  // namespace Platform::Testing
