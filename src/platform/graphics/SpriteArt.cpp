/*
 * Paints small named icons from geometry, without image files. Paint picks a name and builds its
 * layers from shape functions, each returning a distance for a point; PaintLayers evaluates these
 * at every pixel centre, turns distance into coverage and blends the layers from first to last
 * into RGBA bytes. Because shapes live in a unit square, the same drawing works at any pixel size.
 */
#include "platform/graphics/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>

#include "platform/math/Vec.h"

namespace Platform {
namespace {

// Shapes are signed distances in the sprite's unit square (negative inside), x right, y up.
using Shape = std::function<float(Vec2)>;

Shape Disc(Vec2 c, float r) {
    return [=](Vec2 p) { return (p - c).Length() - r; };
}

Shape Ring(Vec2 c, float r, float width) {
    return [=](Vec2 p) { return std::fabs((p - c).Length() - r) - width * 0.5f; };
}

// A ring cut to the directions within `halfAngle` degrees of +x, with round ends.
Shape Arc(Vec2 c, float r, float width, float halfAngle) {
    const float h = halfAngle * Mathf::Deg2Rad;
    const Vec2 upper = c + Vec2{std::cos(h), std::sin(h)} * r, lower = c + Vec2{std::cos(h), -std::sin(h)} * r;
    return [=](Vec2 p) {
        const Vec2 d = p - c;
        // Within the angle the ring's distance applies; beyond it, the distance to the nearer end
        // point, which makes the round caps.
        if (std::fabs(std::atan2(d.y, d.x)) <= h) return std::fabs(d.Length() - r) - width * 0.5f;
        return std::min((p - upper).Length(), (p - lower).Length()) - width * 0.5f;
    };
}

Shape Segment(Vec2 a, Vec2 b, float width) {
    return [=](Vec2 p) {
        const Vec2 ab = b - a, ap = p - a;
        // Clamping t to the segment gives round ends: past b it stays 1 and the distance is
        // measured from b itself. The two ends must differ, as their squared distance is the
        // divisor.
        const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
        return (ap - ab * t).Length() - width * 0.5f;
    };
}

// A convex polygon, corners listed clockwise; the distance is that of the farthest edge line,
// exact enough for a smooth rim.
Shape Convex(std::vector<Vec2> corners) {
    return [corners = std::move(corners)](Vec2 p) {
        // Starts far below any real distance so that the first edge replaces it. Inside, all edge
        // distances are negative and the largest belongs to the nearest edge.
        float d = -1e9f;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const Vec2 edge = (b - a).Normalized();
            const Vec2 outward{-edge.y, edge.x};  // left of a clockwise edge
            d = std::max(d, (p.x - a.x) * outward.x + (p.y - a.y) * outward.y);
        }
        return d;
    };
}

Shape Union(std::initializer_list<Shape> shapes) {
    // An initializer_list doesn't own its elements beyond the call, so the returned function needs
    // a copy of the shapes.
    std::vector<Shape> all(shapes);
    return [all](Vec2 p) {
        float d = 1e9f;
        for (const Shape& s : all) d = std::min(d, s(p));
        return d;
    };
}

// The colour's alpha scales the shape's coverage, so a layer can be see-through across its whole
// area.
struct Layer {
    Shape shape;
    Color color;
};

// Layers painted in order, each over the ones before, with edges smoothed over one pixel.
SpriteImage PaintLayers(int size, const std::vector<Layer>& layers) {
    SpriteImage image;
    image.width = image.height = size;
    image.rgba.assign(static_cast<size_t>(size * size * 4), 0);
    const float n = static_cast<float>(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Samples pixel centres. Row 0 has the smallest y, so the image is stored from the
            // bottom row up.
            const Vec2 p{(static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n};
            Color out{0, 0, 0, 0};
            for (const Layer& layer : layers) {
                // Times n, the distance is in pixels: coverage is 0.5 on the edge, 1 from half a
                // pixel inside and 0 from half a pixel outside.
                const float a = Mathf::Clamp01(0.5f - layer.shape(p) * n) * layer.color.a;
                if (a <= 0) continue;
                // Colours aren't premultiplied, hence the division by alpha, which can't be zero
                // since a is positive here. Painting a = 0.5 over alpha 0.3 keeps 0.15 and gives
                // 0.65.
                const float keep = out.a * (1 - a);
                const float alpha = a + keep;
                out = {(layer.color.r * a + out.r * keep) / alpha, (layer.color.g * a + out.g * keep) / alpha,
                       (layer.color.b * a + out.b * keep) / alpha, alpha};
            }
            unsigned char* px = &image.rgba[static_cast<size_t>((y * size + x) * 4)];
            const float channels[4] = {out.r, out.g, out.b, out.a};
            // Rounds instead of cutting off, so 0.5 becomes 128; the clamp keeps the value within
            // a byte.
            for (int i = 0; i < 4; ++i) px[i] = static_cast<unsigned char>(std::lround(Mathf::Clamp01(channels[i]) * 255));
        }
    }
    return image;
}

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kWhite{1, 1, 1, 1};

Shape Speaker() {
    // The two parts overlap between x = 0.28 and 0.32. If they only touched, the shared edge would
    // have distance 0 and show as a half-covered seam.
    return Union({Convex({{0.14f, 0.38f}, {0.14f, 0.62f}, {0.32f, 0.62f}, {0.32f, 0.38f}}),
                  Convex({{0.28f, 0.38f}, {0.28f, 0.62f}, {0.52f, 0.82f}, {0.52f, 0.18f}})});
}

Shape Crown() {
    return Union({Convex({{0.16f, 0.22f}, {0.16f, 0.4f}, {0.84f, 0.4f}, {0.84f, 0.22f}}),
                  Convex({{0.16f, 0.38f}, {0.2f, 0.76f}, {0.42f, 0.38f}}),
                  Convex({{0.34f, 0.38f}, {0.5f, 0.84f}, {0.66f, 0.38f}}),
                  Convex({{0.58f, 0.38f}, {0.8f, 0.76f}, {0.84f, 0.38f}}), Disc({0.2f, 0.78f}, 0.05f), Disc({0.5f, 0.86f}, 0.05f),
                  Disc({0.8f, 0.78f}, 0.05f)});
}

}  // namespace

std::optional<SpriteImage> SpriteArt::Paint(std::string_view name) {
    if (name == kCircle) return PaintLayers(128, {{Disc(kCentre, 0.49f), kWhite}});
    // The ring spans radii 0.42 to 0.49 and so covers the faint disc's rim at 0.47.
    if (name == kRing) return PaintLayers(256, {{Disc(kCentre, 0.47f), {1, 1, 1, 0.3f}}, {Ring(kCentre, 0.455f, 0.07f), kWhite}});
    if (name == kCoin)
        return PaintLayers(128, {{Disc(kCentre, 0.49f), {0.7f, 0.42f, 0.04f, 1}},
                                 {Disc(kCentre, 0.42f), {1.0f, 0.8f, 0.2f, 1}},
                                 {Ring(kCentre, 0.31f, 0.04f), {0.86f, 0.58f, 0.08f, 1}},
                                 {Disc({0.36f, 0.64f}, 0.07f), {1, 0.95f, 0.65f, 0.9f}}});
    if (name == kBubble) {
        const Vec2 c{0.5f, 0.56f};
        // The centre sits above the middle to leave room for the tail, down to y = 0.02. Radii
        // 0.43 and 0.39 leave a rim of 0.04, about 5 pixels of 128.
        const Shape outline = Union({Disc(c, 0.43f), Convex({{0.36f, 0.2f}, {0.64f, 0.2f}, {0.5f, 0.02f}})});
        const Shape fill = Union({Disc(c, 0.39f), Convex({{0.4f, 0.22f}, {0.6f, 0.22f}, {0.5f, 0.08f}})});
        return PaintLayers(128, {{outline, {0.12f, 0.14f, 0.12f, 0.7f}}, {fill, kWhite}});
    }
    if (name == kSoundOn)
        return PaintLayers(128, {{Speaker(), kWhite},
                                 {Arc({0.52f, 0.5f}, 0.14f, 0.06f, 50), kWhite},
                                 {Arc({0.52f, 0.5f}, 0.27f, 0.06f, 50), kWhite}});
    if (name == kSoundOff)
        return PaintLayers(128, {{Speaker(), kWhite},
                                 {Segment({0.62f, 0.38f}, {0.86f, 0.62f}, 0.07f), kWhite},
                                 {Segment({0.62f, 0.62f}, {0.86f, 0.38f}, 0.07f), kWhite}});
    if (name == kCrown) return PaintLayers(128, {{Crown(), kWhite}});
    // An unknown name yields no image, which a caller can tell apart from a blank one.
    return std::nullopt;
}

}  // namespace Platform
