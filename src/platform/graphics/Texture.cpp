/*
 * Keeps a texture's in-memory pixels and converts between 0..1 float colours and RGBA bytes.
 * Writes that succeed raise the version, so a changed image can be told from one seen earlier.
 */
#include "platform/graphics/Texture.h"

#include <atomic>
#include <cmath>

namespace Platform {
namespace {
// Clamps before scaling, so the result always fits a byte: 0.5 gives 127.5, which rounds to 128,
// and 2.0 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
}  // namespace

uint64_t Texture::NextId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

std::shared_ptr<Texture> Texture::FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto t = std::make_shared<Texture>(std::move(name));
    if (!t->SetPixels(width, height, std::move(rgba))) return nullptr;
    return t;
}

bool Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    // The signs are tested first because a negative size cast to size_t would become huge.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    ++_version;
    return true;
}

void Texture::SetPixel(int x, int y, Color c) {
    // A texture without pixels is 0 by 0, so this also stops the empty vector being indexed.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    uint8_t* p = &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    ++_version;
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const uint8_t* p = &_pixels[(static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Platform
