/*
 * Decodes a PNG into an RGBA byte buffer and answers colour questions about rectangles of it. Load
 * fills the size and the buffer together; Share and Dominant turn a fractional region into pixel
 * bounds with Box, then read the pixels through At. The two free functions judge plain colours and
 * need no picture.
 */
#include "app/ScreenshotPicture.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

// The library's own code is not held to our warning flags; static keeps its symbols in this file.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma clang diagnostic pop

namespace LawnCrew::Testing {
namespace {

struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox Box(const Region& r, int w, int h) {
    auto clampTo = [](float v, int n) { return std::clamp(static_cast<int>(v * static_cast<float>(n)), 0, n); };
    // Right and bottom are exclusive: 0.25 to 0.5 of a 540-pixel width gives columns 135 to 269,
    // so regions that meet share no pixel.
    return {clampTo(r.left, w), clampTo(r.top, h), clampTo(r.right, w), clampTo(r.bottom, h)};
}

}  // namespace

ScreenshotPicture ScreenshotPicture::Load(const std::string& path, std::string& error) {
    ScreenshotPicture p;
    int channels = 0;
    // Asking for 4 channels gives four bytes per pixel whatever the file holds, the stride At
    // counts on.
    unsigned char* data = stbi_load(path.c_str(), &p._width, &p._height, &channels, 4);
    if (!data) {
        error = path + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "not an image");
        // A zero size matches the empty buffer: every region then becomes an empty box.
        p._width = p._height = 0;
        return p;
    }
    p._rgba.assign(data, data + static_cast<size_t>(p._width) * static_cast<size_t>(p._height) * 4);
    stbi_image_free(data);
    return p;
}

Rgb ScreenshotPicture::At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return {_rgba[i], _rgba[i + 1], _rgba[i + 2]};
}

double ScreenshotPicture::Share(const Region& region, const std::function<bool(Rgb)>& test) const {
    const PixelBox b = Box(region, _width, _height);
    long total = 0, hits = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            ++total;
            if (test(At(x, y))) ++hits;
        }
    return total ? static_cast<double>(hits) / static_cast<double>(total) : 0;
}

Rgb ScreenshotPicture::Dominant(const Region& region) const {
    const PixelBox b = Box(region, _width, _height);
    std::map<std::tuple<int, int, int>, long> counts;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const Rgb c = At(x, y);
            ++counts[{c.r / 16, c.g / 16, c.b / 16}];
        }
    if (counts.empty()) return {};
    const auto best = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    // The middle of the winning bucket stands for it: a channel of 37 falls in bucket 2 and comes
    // back as 40.
    return {std::get<0>(best->first) * 16 + 8, std::get<1>(best->first) * 16 + 8, std::get<2>(best->first) * 16 + 8};
}

bool IsGreen(Rgb c) { return c.g >= 60 && c.g > c.r + 20 && c.g > c.b + 20; }

// A difference equal to the tolerance still matches: with 10, 100 and 110 agree, 100 and 111
// differ.
bool Differs(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) > tolerance || std::abs(a.g - b.g) > tolerance || std::abs(a.b - b.b) > tolerance;
}

}  // namespace LawnCrew::Testing
