#pragma once
// A PNG written by the game, loaded for checks on regions of it: the share of pixels of a kind in
// a rectangle given in fractions of the picture (origin at the top-left, as the file stores it).
#include <functional>
#include <string>
#include <vector>

namespace LawnCrew::Testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Region {
    float left, top, right, bottom;  // 0..1
};

class ScreenshotPicture {
public:
    // Empty (Width() == 0) with `error` set when the file cannot be read as an image.
    static ScreenshotPicture Load(const std::string& path, std::string& error);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Rgb At(int x, int y) const;
    // Share (0..1) of the pixels in `region` for which `test` holds.
    double Share(const Region& region, const std::function<bool(Rgb)>& test) const;
    // The most frequent colour of `region`, each channel quantized to steps of 16.
    Rgb Dominant(const Region& region) const;

private:
    int _width = 0, _height = 0;
    std::vector<unsigned char> _rgba;
};

// Grass: green clearly above red and blue.
bool IsGreen(Rgb c);
// Farther than `tolerance` on some channel.
bool Differs(Rgb a, Rgb b, int tolerance);

}  // namespace LawnCrew::Testing
