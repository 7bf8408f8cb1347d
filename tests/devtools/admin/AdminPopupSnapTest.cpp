// Where the admin screen's floating button glides when released: the nearest screen edge, its
// centre kept half its size inside, the other axis clamped onto the screen.
#include <gtest/gtest.h>

#include "devtools/admin/AdminPopup.h"

namespace Admin {
namespace {

using Platform::Vec2;
using Platform::Vec3;

struct SnapCase {
    Vec2 at;
    Vec3 target;
};

class AdminPopupSnapTest : public ::testing::TestWithParam<SnapCase> {};

TEST_P(AdminPopupSnapTest, GlidesToTheNearestEdge) {
    const SnapCase& c = GetParam();
    // A 100 x 100 button on a 1080 x 1920 screen.
    EXPECT_EQ(AdminPopup::SnapTarget(c.at, {50, 50}, {1080, 1920}), c.target);
}

INSTANTIATE_TEST_SUITE_P(Edges, AdminPopupSnapTest,
                         ::testing::Values(SnapCase{{30, 500}, {50, 500, 0}},       // left
                                           SnapCase{{1000, 700}, {1030, 700, 0}},   // right
                                           SnapCase{{500, 40}, {500, 50, 0}},       // bottom
                                           SnapCase{{600, 1900}, {600, 1870, 0}},   // top
                                           SnapCase{{-20, 10}, {50, 50, 0}},        // off the bottom-left: y clamped
                                           SnapCase{{10, 1950}, {50, 1870, 0}},     // off the top-left corner
                                           SnapCase{{1100, 300}, {1030, 300, 0}},   // beyond the right edge
                                           SnapCase{{20, 20}, {50, 50, 0}},         // a tie goes to the bottom edge
                                           SnapCase{{540, 960}, {1030, 960, 0}}));  // the middle: the right edge is nearer

}  // namespace
}  // namespace Admin
