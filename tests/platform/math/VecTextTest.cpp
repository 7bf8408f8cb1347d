// Text forms of vectors and colours, and colours as bytes.
#include <gtest/gtest.h>

#include "platform/math/VecText.h"

namespace Platform {
namespace {

TEST(VecText, VectorsWithTwoDecimalsAndColoursWithThree) {
    EXPECT_EQ(ToString(Vec2{1, -0.5f}), "(1.00, -0.50)");
    // Rounded, not cut off: 0.126 becomes 0.13 and -3.999 becomes -4.00.
    EXPECT_EQ(ToString(Vec3{0.126f, 2, -3.999f}), "(0.13, 2.00, -4.00)");
    EXPECT_EQ(ToString(Vec4{1, 0, 0, -1}), "(1.00, 0.00, 0.00, -1.00)");
    EXPECT_EQ(ToString(Color{1, 0.5f, 0, 0.25f}), "RGBA(1.000, 0.500, 0.000, 0.250)");
}

TEST(VecText, ColoursAsBytesRoundAndClampEachChannel) {
    // 0.2 * 255 is 51, and 0.5 * 255 = 127.5 goes up to 128.
    EXPECT_EQ(Color32::From({0.2f, 1, 0, 0.5f}), (Color32{51, 255, 0, 128}));
    // 2 and -1 are clamped to 255 and 0; 0.999 * 255 is about 254.7 and rounds to 255.
    EXPECT_EQ(Color32::From({2, -1, 0.999f, 1}), (Color32{255, 0, 255, 255}));
    // The way back divides: 51 / 255 = 0.2.
    EXPECT_EQ((Color32{51, 0, 255, 255}.ToColor()), (Color{0.2f, 0, 1, 1}));
}

}  // namespace
}  // namespace Platform
