#pragma once
// A TrueType font loaded from a file: glyph metrics for measuring text, and glyph bitmaps for
// the driver's atlas. Sizes are em sizes in canvas units (or pixels, when rasterizing).
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One glyph's coverage, 8 bits per pixel, rows top to bottom; the offsets place its top-left
// corner relative to the pen on the baseline (y down).
struct GlyphBitmap {
    int width = 0, height = 0;
    int offsetX = 0, offsetY = 0;
    std::vector<unsigned char> pixels;
};

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Throws FontError naming the file when it cannot be read or is not a TrueType font.
    static std::shared_ptr<const Font> Load(const std::string& path);
    // The shared default font, loaded once. When it cannot be loaded the error is logged once and
    // this returns null: texts then measure without their characters, and the game goes on.
    static std::shared_ptr<const Font> Default();
    static const std::string& DefaultPath();
    // Switches the default font file (forgets the loaded one).
    static void SetDefaultPath(std::string path);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return _path; }
    bool HasGlyph(char32_t codepoint) const;
    float Ascent(float size) const;
    float Descent(float size) const;  // negative: below the baseline
    float LineHeight(float size) const;
    float Advance(char32_t codepoint, float size) const;
    float Kerning(char32_t previous, char32_t next, float size) const;
    // Width of the widest line of `text` (UTF-8, lines split at '\n').
    float MeasureWidth(std::string_view text, float size) const;
    GlyphBitmap Rasterize(char32_t codepoint, float pixelSize) const;

private:
    struct Impl;
    Font(std::string path, std::unique_ptr<Impl> impl);
    float Scale(float size) const;

    std::string _path;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Platform
