/*
 * Reads TrueType files through stb_truetype and answers questions about glyphs, metrics, text
 * width and bitmaps. Load keeps the file's bytes in Impl and sets up the font info over them.
 * Queries then go from code point to glyph index to font units, and Scale turns those into pixels.
 * Impl remembers glyphs and advances in mutable maps, so const calls write too and must not
 * overlap on one font. The default font is loaded on first request and kept in static state, as is
 * a failure to load it.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

// The library's own code is not held to our warning flags.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#pragma clang diagnostic pop

#include "platform/log/Log.h"
#include "platform/text/Utf8.h"

namespace Platform {

struct Font::Impl {
    std::vector<unsigned char> data;  // stb reads from it for the font's whole life
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
    mutable std::unordered_map<char32_t, int> glyphs;  // code point → glyph index
    mutable std::unordered_map<int, int> advances;     // glyph index → advance, font units

    int Glyph(char32_t cp) const {
        auto it = glyphs.find(cp);
        if (it != glyphs.end()) return it->second;
        // A character the font lacks gives index 0, which is cached like the rest; HasGlyph tests
        // for it.
        const int g = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
        glyphs.emplace(cp, g);
        return g;
    }
    int AdvanceUnits(int glyph) const {
        auto it = advances.find(glyph);
        if (it != advances.end()) return it->second;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        advances.emplace(glyph, advance);
        return advance;
    }
};

namespace {

struct DefaultFontState {
    std::string path = Font::kDefaultPath;
    std::shared_ptr<const Font> font;
    // Tells a load that failed from one not yet tried, as the font is null in both cases.
    bool failed = false;
};

DefaultFontState& DefaultState() {
    static DefaultFontState state;
    return state;
}

}  // namespace

Font::Font(std::string path, std::unique_ptr<Impl> impl) : _path(std::move(path)), _impl(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FontError("[Font] cannot read font file '" + path + "': " + std::strerror(errno));
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) throw FontError("[Font] cannot read font file '" + path + "': read error");
    // An empty file gets -1 here, so stb is not asked to read a header that does not exist.
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset))
        throw FontError("[Font] '" + path + "' is not a TrueType font");
    stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
    // The font info points into the data vector. Moving the unique_ptr leaves Impl at its address,
    // so that pointer stays valid.
    return std::shared_ptr<const Font>(new Font(path, std::move(impl)));
}

std::shared_ptr<const Font> Font::Default() {
    DefaultFontState& s = DefaultState();
    // After a failure this returns null without another attempt, so the error is logged once and
    // not at each request. Callers must handle null.
    if (s.font || s.failed) return s.font;
    try {
        s.font = Load(s.path);
    } catch (const FontError& e) {
        s.failed = true;
        Log::Error(e.what());
    }
    return s.font;
}

const std::string& Font::DefaultPath() { return DefaultState().path; }

void Font::SetDefaultPath(std::string path) {
    DefaultFontState& s = DefaultState();
    s.path = std::move(path);
    // Drops just this reference; whoever still holds the old font can go on using it. Clearing the
    // flag lets the next Default() try the new path.
    s.font.reset();
    s.failed = false;
}

// The size is that of the em square, not of ascent plus descent. For a font of 2048 units per em,
// size 32 gives 1/64, so an advance of 1024 units is 16 pixels.
float Font::Scale(float size) const { return stbtt_ScaleForMappingEmToPixels(&_impl->info, size); }

bool Font::HasGlyph(char32_t codepoint) const { return _impl->Glyph(codepoint) != 0; }

float Font::Ascent(float size) const { return static_cast<float>(_impl->ascent) * Scale(size); }

// Descent is normally negative, being measured upwards from the baseline.
float Font::Descent(float size) const { return static_cast<float>(_impl->descent) * Scale(size); }

float Font::LineHeight(float size) const {
    // Subtracting the negative descent adds its depth: 1900, -500 and a gap of 0 make 2400 units,
    // or 37.5 pixels at a scale of 1/64.
    return static_cast<float>(_impl->ascent - _impl->descent + _impl->lineGap) * Scale(size);
}

float Font::Advance(char32_t codepoint, float size) const {
    return static_cast<float>(_impl->AdvanceUnits(_impl->Glyph(codepoint))) * Scale(size);
}

float Font::Kerning(char32_t previous, char32_t next, float size) const {
    const int k = stbtt_GetGlyphKernAdvance(&_impl->info, _impl->Glyph(previous), _impl->Glyph(next));
    return static_cast<float>(k) * Scale(size);
}

// The width of the widest line. Broken bytes count as U+FFFD, because the text is decoded first;
// empty text gives 0.
float Font::MeasureWidth(std::string_view text, float size) const {
    float widest = 0, line = 0;
    char32_t previous = 0;
    for (char32_t cp : Utf8Decode(text)) {
        if (cp == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            // Forgetting the previous character keeps kerning from pairing letters across a line
            // break.
            previous = 0;
            continue;
        }
        if (previous) line += Kerning(previous, cp, size);
        line += Advance(cp, size);
        previous = cp;
    }
    // The last line has no newline to close it, so it is compared here.
    return std::max(widest, line);
}

GlyphBitmap Font::Rasterize(char32_t codepoint, float pixelSize) const {
    GlyphBitmap out;
    const float scale = Scale(pixelSize);
    unsigned char* bits = stbtt_GetGlyphBitmap(&_impl->info, scale, scale, _impl->Glyph(codepoint), &out.width, &out.height,
                                               &out.offsetX, &out.offsetY);
    // A glyph without an outline, such as a space, has no bitmap, and the pixels stay empty.
    if (bits) {
        // One coverage byte per pixel, rows packed without padding. They are copied because the
        // buffer is stb's and is freed right after.
        out.pixels.assign(bits, bits + static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
        stbtt_FreeBitmap(bits, nullptr);
    }
    return out;
}

}  // namespace Platform
