#pragma once
// An image a material or sprite can use: either named (a driver loads "<sprites>/<name>.png") or
// made in memory (RGBA, 8 bits per channel, rows from the bottom up).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

class Texture {
public:
    explicit Texture(std::string name) : _name(std::move(name)) {}
    // Null when the pixel count does not match the size.
    static std::shared_ptr<Texture> FromPixels(std::string name, int width, int height, std::vector<uint8_t> rgba);

    const std::string& Name() const { return _name; }
    bool HasPixels() const { return !_pixels.empty(); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    // False (and nothing changed) when the pixel count does not match the size.
    bool SetPixels(int width, int height, std::vector<uint8_t> rgba);
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;

    // Smooth sampling, or nearest texel for pixel art.
    bool Filtered() const { return _filtered; }
    void SetFiltered(bool filtered) {
        _filtered = filtered;
        ++_version;
    }

    uint64_t Version() const { return _version; }
    uint64_t Id() const { return _id; }

private:
    std::string _name;
    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels;
    bool _filtered = true;
    uint64_t _version = 1;
    uint64_t _id = NextId();
    static uint64_t NextId();
};

}  // namespace Platform
