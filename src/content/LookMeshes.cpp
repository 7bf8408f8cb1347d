/*
 * Builds the game's figures in code: boxes, cylinders, balls and cones are stretched, turned and
 * moved into a MeshCombiner, each part with its own colour, and Finish turns them into one named
 * mesh. The fixed figures are built on the first call of their accessor and kept in a
 * function-local static, so later calls return the same mesh. A ladder depends on its two ends, so
 * it is built from them at each call.
 */
#include "content/LookMeshes.h"

#include "platform/graphics/MeshCombiner.h"
#include "platform/graphics/MeshShapes.h"

namespace Content {

using namespace Platform;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSeatGrey{0.18f, 0.18f, 0.2f, 1};
constexpr Color kTyre{0.1f, 0.1f, 0.11f, 1};
constexpr Color kHub{0.75f, 0.75f, 0.72f, 1};
constexpr Color kLamp{1, 0.95f, 0.6f, 1};
constexpr Color kSkin{0.96f, 0.76f, 0.6f, 1};
constexpr Color kShirt{0.96f, 0.96f, 0.92f, 1};
constexpr Color kJeans{0.24f, 0.32f, 0.58f, 1};
// Also paints the boat's flag, so a change here shows on both.
constexpr Color kCap{0.86f, 0.2f, 0.16f, 1};
constexpr Color kDress{0.93f, 0.42f, 0.58f, 1};
constexpr Color kHair{0.42f, 0.24f, 0.12f, 1};
constexpr Color kShoes{0.25f, 0.18f, 0.2f, 1};
constexpr Color kHullRed{0.78f, 0.18f, 0.14f, 1};
constexpr Color kHullWhite{0.95f, 0.95f, 0.93f, 1};
constexpr Color kRoofBlue{0.18f, 0.4f, 0.78f, 1};
constexpr Color kWood{0.62f, 0.42f, 0.24f, 1};

// A wheel or any disc whose axis lies along x.
const Quat kSideways = Quat::Euler(0, 0, 90);

// The shapes measure 1 across, so the last vector of a part is its final size, counted along the
// part's own axes before it is turned. A wheel laid on its side therefore has its width in the
// middle number: {0.32, 0.12, 0.32} is 0.32 across and 0.12 wide.
std::shared_ptr<Mesh> MakeMower() {
    const auto box = MeshShapes::Cube();
    const auto wheel = MeshShapes::Cylinder(0.5f, 1, 10);
    MeshCombiner m;
    m.Add(box, {0, 0.2f, 0.02f}, Quat::Identity(), {0.62f, 0.16f, 0.8f}, kWhite);               // deck
    m.Add(box, {0, 0.36f, 0.25f}, Quat::Euler(8, 0, 0), {0.5f, 0.2f, 0.32f}, kWhite);           // engine hood
    // The top is at 0.3 + 0.1 / 2 = 0.35, which is kSeatHeight; change both together or the driver
    // floats or sinks.
    m.Add(box, {0, 0.3f, -0.16f}, Quat::Identity(), {0.36f, 0.1f, 0.3f}, kSeatGrey);            // seat
    m.Add(box, {0, 0.48f, -0.3f}, Quat::Euler(-10, 0, 0), {0.36f, 0.3f, 0.07f}, kSeatGrey);     // seat back
    // Leans back towards the driver, which brings its upper end to about y = 0.66, z = 0.04, just
    // under the steering wheel that shares its tilt.
    m.Add(wheel, {0, 0.52f, 0.14f}, Quat::Euler(-35, 0, 0), {0.05f, 0.34f, 0.05f}, kSeatGrey);  // column
    m.Add(wheel, {0, 0.67f, 0.06f}, Quat::Euler(-35, 0, 0), {0.2f, 0.03f, 0.2f}, kTyre);        // steering wheel
    for (float side : {-1.0f, 1.0f}) {
        // The centre height is half the diameter, 0.16 for 0.32 here and 0.1 for 0.2 in front, so
        // both pairs touch y = 0.
        m.Add(wheel, {side * 0.33f, 0.16f, -0.22f}, kSideways, {0.32f, 0.12f, 0.32f}, kTyre);  // rear wheels
        // The tyre's outer face is at 0.33 + 0.06 = 0.39 and the hub fills 0.39 to 0.4, so it
        // shows instead of being buried.
        m.Add(wheel, {side * 0.395f, 0.16f, -0.22f}, kSideways, {0.14f, 0.01f, 0.14f}, kHub);
        m.Add(wheel, {side * 0.3f, 0.1f, 0.3f}, kSideways, {0.2f, 0.1f, 0.2f}, kTyre);  // front wheels
        m.Add(box, {side * 0.15f, 0.38f, 0.415f}, Quat::Identity(), {0.1f, 0.06f, 0.02f}, kLamp);
    }
    return m.Finish("Mower");
}

std::shared_ptr<Mesh> MakeDriver() {
    const auto box = MeshShapes::Cube();
    const auto ball = MeshShapes::Sphere(0.5f, 10, 6);
    const auto disc = MeshShapes::Cylinder(0.5f, 1, 10);
    MeshCombiner m;
    m.Add(box, {0, 0.07f, 0.08f}, Quat::Identity(), {0.26f, 0.13f, 0.32f}, kJeans);         // thighs
    m.Add(box, {0, -0.08f, 0.26f}, Quat::Euler(-15, 0, 0), {0.24f, 0.28f, 0.11f}, kJeans);  // shins
    m.Add(box, {0, 0.32f, -0.02f}, Quat::Euler(-6, 0, 0), {0.3f, 0.36f, 0.2f}, kShirt);     // torso
    // The tilt lowers the front ends, so that the hands come near the steering wheel once the
    // driver is on the seat.
    for (float side : {-1.0f, 1.0f})
        m.Add(box, {side * 0.18f, 0.36f, 0.12f}, Quat::Euler(35, 0, 0), {0.08f, 0.08f, 0.3f}, kShirt);  // arms
    m.Add(ball, {0, 0.62f, 0}, Quat::Identity(), {0.25f, 0.26f, 0.25f}, kSkin);                         // head
    m.Add(disc, {0, 0.72f, -0.01f}, Quat::Identity(), {0.26f, 0.08f, 0.26f}, kCap);                     // cap
    m.Add(box, {0, 0.69f, 0.14f}, Quat::Identity(), {0.22f, 0.02f, 0.14f}, kCap);                       // peak
    return m.Finish("Driver");
}

std::shared_ptr<Mesh> MakeSeller() {
    const auto box = MeshShapes::Cube();
    const auto ball = MeshShapes::Sphere(0.5f, 10, 6);
    const auto cone = MeshShapes::Cone(0.5f, 1, 10);
    MeshCombiner m;
    for (float side : {-1.0f, 1.0f}) {
        m.Add(box, {side * 0.08f, 0.22f, 0}, Quat::Identity(), {0.09f, 0.44f, 0.1f}, kSkin);  // legs
        m.Add(box, {side * 0.08f, 0.03f, 0.03f}, Quat::Identity(), {0.11f, 0.06f, 0.16f}, kShoes);
        // The angle changes sign with the side, so both arms lean in at the shoulder and out at
        // the hand.
        m.Add(box, {side * 0.2f, 0.8f, 0}, Quat::Euler(0, 0, side * 12), {0.07f, 0.38f, 0.08f}, kSkin);  // arms
    }
    m.Add(cone, {0, 0.32f, 0}, Quat::Identity(), {0.56f, 0.62f, 0.5f}, kDress);      // skirt
    m.Add(box, {0, 0.8f, 0}, Quat::Identity(), {0.3f, 0.36f, 0.2f}, kDress);         // top
    m.Add(ball, {0, 1.14f, 0}, Quat::Identity(), {0.27f, 0.28f, 0.27f}, kSkin);      // head
    // Wider than the head but set back: the hair ends at z = 0.1 and the head at 0.135, which
    // leaves the face free.
    m.Add(ball, {0, 1.2f, -0.04f}, Quat::Identity(), {0.3f, 0.22f, 0.28f}, kHair);   // hair
    m.Add(ball, {0, 1.1f, -0.16f}, Quat::Identity(), {0.14f, 0.22f, 0.14f}, kHair);  // ponytail
    return m.Finish("Seller");
}

std::shared_ptr<Mesh> MakeBoat() {
    const auto box = MeshShapes::Cube();
    const auto pole = MeshShapes::Cylinder(0.5f, 1, 8);
    MeshCombiner m;
    m.Add(box, {0, 0.05f, -0.3f}, Quat::Identity(), {1.8f, 0.5f, 3.2f}, kHullRed);        // hull
    // A square box turned by 45 degrees makes the point. Its diagonal, 1.27 * 1.414, is about the
    // hull's width of 1.8, and its centre lies on the hull's front face, -0.3 + 3.2 / 2 = 1.3, so
    // the back half is hidden inside the hull. The white band above repeats this with 1.34 for a
    // width of 1.9.
    m.Add(box, {0, 0.05f, 1.3f}, Quat::Euler(0, 45, 0), {1.27f, 0.5f, 1.27f}, kHullRed);  // bow
    m.Add(box, {0, 0.45f, -0.3f}, Quat::Identity(), {1.9f, 0.3f, 3.3f}, kHullWhite);
    m.Add(box, {0, 0.45f, 1.3f}, Quat::Euler(0, 45, 0), {1.34f, 0.3f, 1.34f}, kHullWhite);
    m.Add(box, {0, 0.62f, -0.3f}, Quat::Identity(), {1.6f, 0.05f, 3.0f}, kWood);        // deck
    m.Add(box, {0, 1.0f, -0.7f}, Quat::Identity(), {1.1f, 0.7f, 1.3f}, kHullWhite);     // cabin
    m.Add(box, {0, 1.05f, -0.04f}, Quat::Identity(), {0.9f, 0.3f, 0.02f}, kRoofBlue);   // window
    m.Add(box, {0, 1.39f, -0.7f}, Quat::Identity(), {1.3f, 0.08f, 1.5f}, kRoofBlue);    // roof
    m.Add(pole, {0, 1.9f, -0.9f}, Quat::Identity(), {0.06f, 1.0f, 0.06f}, kHullWhite);  // mast
    m.Add(box, {0, 2.25f, -1.1f}, Quat::Identity(), {0.03f, 0.24f, 0.4f}, kCap);        // flag
    return m.Finish("Boat");
}

}  // namespace

const std::shared_ptr<Mesh>& LookMeshes::UnitBox() {
    static const std::shared_ptr<Mesh> mesh = MeshShapes::Cube();
    return mesh;
}

const std::shared_ptr<Mesh>& LookMeshes::Mower() {
    static const std::shared_ptr<Mesh> mesh = MakeMower();
    return mesh;
}

const std::shared_ptr<Mesh>& LookMeshes::Driver() {
    static const std::shared_ptr<Mesh> mesh = MakeDriver();
    return mesh;
}

std::shared_ptr<Mesh> LookMeshes::Ladder(Vec3 bottom, Vec3 top) {
    constexpr float kHalfWidth = 0.3f;
    constexpr float kRail = 0.07f;
    constexpr float kRungGap = 0.3f;
    constexpr float kProud = 0.5f;  // above the top end
    const Vec3 along = top - bottom;
    const float length = along.Length() + kProud;
    const Vec3 up = length > 0 ? along.Normalized() : Vec3::Up();
    Vec3 across = Vec3::Cross(Vec3::Up(), up);
    // For an upright ladder the cross product vanishes and gives no sideways direction, so x is
    // taken.
    if (across.SqrLength() < 1e-6f) across = Vec3::Right();
    across = across.Normalized();
    // Turns local y along the ladder and local x across it, so that the parts can be laid out as
    // if the ladder stood upright at the origin.
    const Quat turn = Quat::LookRotation(Vec3::Cross(across, up).Normalized(), up);
    const auto box = MeshShapes::Cube();
    MeshCombiner m;
    auto place = [&](Vec3 local, Vec3 size) { m.Add(box, bottom + turn * local, turn, size, kWood); };
    for (float side : {-1.0f, 1.0f}) place({side * kHalfWidth, length * 0.5f, 0}, {kRail, length, kRail});
    // The rungs keep clear of the rails' ends: ends 3 apart give rails of 3.5 and rungs from 0.3
    // to 3.3, eleven in all.
    for (float y = kRungGap; y < length - 0.1f; y += kRungGap) place({0, y, 0}, {kHalfWidth * 2, 0.05f, 0.05f});
    return m.Finish("Ladder");
}

const std::shared_ptr<Mesh>& LookMeshes::Seller() {
    static const std::shared_ptr<Mesh> mesh = MakeSeller();
    return mesh;
}

const std::shared_ptr<Mesh>& LookMeshes::Boat() {
    static const std::shared_ptr<Mesh> mesh = MakeBoat();
    return mesh;
}

}  // namespace Content
