// Bezier paths: their points, their length along the curve and positions at a distance.
#include "platform/animation/BezierSpline.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class Spline : public EngineFixture {
protected:
    SceneObject& object = SceneObject::Create("Path");
    BezierSpline& spline = object.AddComponent<BezierSpline>();
};

TEST_F(Spline, OnlyAStartAndWholePiecesAreAccepted) {
    EXPECT_FALSE(spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_TRUE(spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    EXPECT_FALSE(spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(spline.Points().size(), 4u);  // the refused set changed nothing
    EXPECT_EQ(spline.PieceCount(), 1);
}

TEST_F(Spline, AStraightPathHasItsLengthAndEvenDistancesInWorldSpace) {
    // Evenly spaced handles: a straight line walked at constant speed.
    ASSERT_TRUE(spline.SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}, {3, 0, 3}}));
    EXPECT_NEAR(spline.Length(), 6, 1e-4f);
    const Vec3 mid = spline.GetPointAtDistance(1.5f);
    EXPECT_NEAR(mid.x, 1.5f, 1e-4f);
    const Vec3 second = spline.GetPointAtDistance(4.5f);
    EXPECT_NEAR(second.x, 3, 1e-4f);
    EXPECT_NEAR(second.z, 1.5f, 1e-4f);
    EXPECT_EQ(spline.GetPointAtDistance(-1), (Vec3{0, 0, 0}));
    EXPECT_NEAR(spline.GetPointAtDistance(99).z, 3, 1e-5f);

    // Moving and scaling the object moves and stretches the path.
    object.Tf().SetPosition({10, 0, 0});
    object.Tf().SetLocalScale({2, 1, 1});
    EXPECT_NEAR(spline.Length(), 9, 1e-4f);
    EXPECT_NEAR(spline.GetPointAtDistance(3).x, 13, 1e-4f);
    EXPECT_NEAR(spline.GetPoint(0.5f).x, 16, 1e-4f);
}

TEST_F(Spline, ACurvedPieceIsLongerThanItsChordAndPassesThroughItsEnds) {
    // A quarter-circle approximation of radius 1.
    constexpr float k = 0.5523f;
    ASSERT_TRUE(spline.SetPoints({{1, 0, 0}, {1, 0, k}, {k, 0, 1}, {0, 0, 1}}));
    EXPECT_NEAR(spline.Length(), Mathf::Pi / 2, 2e-3f);
    EXPECT_EQ(spline.GetPoint(0), (Vec3{1, 0, 0}));
    EXPECT_NEAR(spline.GetPoint(1).z, 1, 1e-6f);
    const Vec3 half = spline.GetPointAtDistance(spline.Length() / 2);
    EXPECT_NEAR(half.x, half.z, 1e-3f);  // symmetric curve: half way lies on the diagonal
}

}  // namespace
}  // namespace Platform::Testing
