#pragma once
// Sprites painted in code: the round shapes and small icons of the game's interface (a disc, a
// ring, the coin, the full-load bubble, the sound on and off icons, the
// record crown), so that its look needs no
// art files. A file of the same name in the sprite folder still wins. Shapes are white unless they
// carry colours of their own (the coin, the bubble), so that images tint them.
#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

struct SpriteImage {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows from the bottom up, as GL textures take them

    // Channel values 0..255 of the pixel at (x, y), y from the bottom.
    const unsigned char* At(int x, int y) const { return &rgba[static_cast<size_t>((y * width + x) * 4)]; }
};

class SpriteArt {
public:
    static constexpr std::string_view kCircle = "circle";
    static constexpr std::string_view kRing = "ring";  // a bright rim around a faint disc
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kBubble = "bubble";  // round, its tail pointing down
    static constexpr std::string_view kSoundOn = "sound_on";
    static constexpr std::string_view kSoundOff = "sound_off";
    static constexpr std::string_view kCrown = "crown";  // three points over a band, for records

    // None for a name that is not painted in code.
    static std::optional<SpriteImage> Paint(std::string_view name);
};

}  // namespace Platform
