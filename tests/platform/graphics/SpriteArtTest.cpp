/*
 * Checks sprites that are painted by code, by sampling single pixels instead of comparing whole
 * images. Each row of a table names a sprite and lists points with the range of alpha allowed
 * there, and one parameterised test paints the sprite and looks at those points. Points are
 * fractions of the size, so the table holds at any resolution. A separate test looks at the coin's
 * colour and at names that cannot be painted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/graphics/SpriteArt.h"
#include "platform/math/Vec.h"

namespace Platform::Testing {
namespace {

// Alpha (0..1) at a point given in fractions of the sprite, y up.
float AlphaAt(const SpriteImage& image, float u, float v) {
    // A fraction of 1 would land on the column after the last one, so the index is held at width −
    // 1, and likewise for the rows.
    const int x = std::min(image.width - 1, static_cast<int>(u * static_cast<float>(image.width)));
    const int y = std::min(image.height - 1, static_cast<int>(v * static_cast<float>(image.height)));
    return image.At(x, y)[3] / 255.0f;
}

// Equal limits demand an exact value: 1, 1 is fully opaque and 0, 0 fully clear. A wider range
// suits soft edges and half-transparent areas.
struct Probe {
    float u, v;
    float minAlpha, maxAlpha;
};

struct SpriteCase {
    std::string_view name;
    std::vector<Probe> probes;
};

class SpritesPainted : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpritesPainted, ShowTheirShapeWhereItIsAndNothingAround) {
    const SpriteCase& c = GetParam();
    const std::optional<SpriteImage> image = SpriteArt::Paint(c.name);
    // The optional is read below, so the test must stop here if nothing was painted.
    ASSERT_TRUE(image);
    ASSERT_GT(image->width, 32);
    // Pixels take four bytes each and rows follow without padding, with alpha as the fourth byte.
    ASSERT_EQ(image->rgba.size(), static_cast<size_t>(image->width * image->height * 4));
    // Round sprites leave their corners clear.
    for (Vec2 corner : {Vec2{0.02f, 0.02f}, Vec2{0.98f, 0.02f}, Vec2{0.02f, 0.98f}, Vec2{0.98f, 0.98f}})
        EXPECT_EQ(AlphaAt(*image, corner.x, corner.y), 0) << corner.x << ", " << corner.y;
    for (const Probe& p : c.probes) {
        const float a = AlphaAt(*image, p.u, p.v);
        EXPECT_GE(a, p.minAlpha) << p.u << ", " << p.v;
        EXPECT_LE(a, p.maxAlpha) << p.u << ", " << p.v;
    }
}

// The two sound sprites are probed at the same points on the right with opposite results: 0.66 and
// 0.8 are opaque for the waves and clear for the cross, and 0.74 is the reverse. Painting one in
// place of the other therefore fails.
INSTANTIATE_TEST_SUITE_P(
    Table, SpritesPainted,
    ::testing::Values(
        SpriteCase{SpriteArt::kCircle, {{0.5f, 0.5f, 1, 1}, {0.9f, 0.5f, 1, 1}, {0.5f, 0.1f, 1, 1}}},
        SpriteCase{SpriteArt::kRing, {{0.5f, 0.5f, 0.2f, 0.4f}, {0.955f, 0.5f, 1, 1}, {0.5f, 0.045f, 1, 1}}},
        SpriteCase{SpriteArt::kCoin, {{0.5f, 0.5f, 1, 1}, {0.95f, 0.5f, 1, 1}}},
        // The tail points down from the round part.
        SpriteCase{SpriteArt::kBubble, {{0.5f, 0.6f, 1, 1}, {0.5f, 0.1f, 0.5f, 1}, {0.2f, 0.1f, 0, 0}}},
        // The speaker on the left; waves (on) or a cross (off) on the right.
        SpriteCase{SpriteArt::kSoundOn, {{0.2f, 0.5f, 1, 1}, {0.66f, 0.5f, 1, 1}, {0.74f, 0.5f, 0, 0}, {0.8f, 0.5f, 1, 1}}},
        SpriteCase{SpriteArt::kSoundOff, {{0.2f, 0.5f, 1, 1}, {0.74f, 0.5f, 1, 1}, {0.66f, 0.5f, 0, 0}, {0.8f, 0.5f, 0, 0}}},
        // A band at the bottom, the middle point highest, clear between the points.
        SpriteCase{SpriteArt::kCrown, {{0.5f, 0.3f, 1, 1}, {0.5f, 0.8f, 1, 1}, {0.35f, 0.7f, 0, 0}, {0.5f, 0.1f, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteArt, TheCoinKeepsItsOwnGoldAndUnknownNamesAreNotPainted) {
    const std::optional<SpriteImage> coin = SpriteArt::Paint(SpriteArt::kCoin);
    ASSERT_TRUE(coin);
    // The sample lies an eighth of the size to the right of the centre and an eighth below it, as
    // y points up. High red, fairly high green and low blue together make gold.
    const unsigned char* face = coin->At(coin->width / 2 + coin->width / 8, coin->height / 2 - coin->height / 8);
    EXPECT_GT(face[0], 200);
    EXPECT_GT(face[1], 150);
    EXPECT_LT(face[2], 100);
    // Names must match exactly: a file ending or an empty name gives an empty optional, so a
    // caller has to test the result before using it.
    EXPECT_FALSE(SpriteArt::Paint("coin.png"));
    EXPECT_FALSE(SpriteArt::Paint(""));
}

}  // namespace
}  // namespace Platform::Testing
