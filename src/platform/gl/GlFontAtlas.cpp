/*
 * Keeps a copy of the glyph texture in main memory and sends changed rows to the GPU in one go.
 * Get looks a glyph up or rasterizes it into the copy and widens the range of dirty rows; Texture
 * uploads that range and empties it. Call Texture after the Get calls whose glyphs are to be
 * drawn. A full atlas is cleared inside Get, which ends the life of glyph references and uvs
 * handed out before.
 */
#include "platform/gl/GlFontAtlas.h"

#include <algorithm>

namespace Platform {

GlFontAtlas::GlFontAtlas() : _pixels(static_cast<size_t>(kSize) * kSize, 0) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, _pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Read as white with the coverage as alpha, so the one textured shader draws text too.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, swizzle[0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, swizzle[1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, swizzle[2]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, swizzle[3]);
}

GlFontAtlas::~GlFontAtlas() { glDeleteTextures(1, &_texture); }

// Marks all rows dirty, so the next upload also wipes the old glyphs from the texture. Packing
// restarts at (1, 1), which leaves a blank texel along the left and bottom edges.
void GlFontAtlas::Reset() {
    std::fill(_pixels.begin(), _pixels.end(), 0);
    _glyphs.clear();
    _fonts.clear();
    _x = _y = 1;
    _rowHeight = 0;
    _dirtyFrom = 0;
    _dirtyTo = kSize;
}

const GlFontAtlas::Glyph& GlFontAtlas::Get(const std::shared_ptr<const Font>& font, char32_t codepoint) {
    const auto key = std::make_pair(font.get(), codepoint);
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    GlyphBitmap bm = font->Rasterize(codepoint, kPixelSize);
    // Two texels of gap keep linear filtering from picking up a neighbour.
    constexpr int pad = 2;
    // A glyph 40 wide at x 990 would need 1032 texels, so it opens a new row above the tallest
    // glyph of the current one.
    if (_x + bm.width + pad > kSize) {
        _x = 1;
        _y += _rowHeight + pad;
        _rowHeight = 0;
    }
    if (_y + bm.height + pad > kSize) {
        Reset();
        return Get(font, codepoint);
    }
    // The cache key holds a bare font pointer. Sharing ownership keeps that address from being
    // reused by another font, which would then match these glyphs.
    if (std::find(_fonts.begin(), _fonts.end(), font) == _fonts.end()) _fonts.push_back(font);
    Glyph g;
    g.left = static_cast<float>(bm.offsetX);
    g.top = static_cast<float>(-bm.offsetY);
    g.width = static_cast<float>(bm.width);
    g.height = static_cast<float>(bm.height);
    if (bm.width > 0 && bm.height > 0) {
        // The bitmap's rows run top to bottom; the atlas's from the bottom up.
        for (int row = 0; row < bm.height; ++row) {
            // In a bitmap 3 rows high, row 0 lands on _y + 2 and row 2 on _y.
            const int ay = _y + (bm.height - 1 - row);
            std::copy_n(&bm.pixels[static_cast<size_t>(row * bm.width)], bm.width,
                        &_pixels[static_cast<size_t>(ay * kSize + _x)]);
        }
        const float inv = 1.0f / kSize;
        g.uvMin = {static_cast<float>(_x) * inv, static_cast<float>(_y) * inv};
        g.uvMax = {static_cast<float>(_x + bm.width) * inv, static_cast<float>(_y + bm.height) * inv};
        _x += bm.width + pad;
        _rowHeight = std::max(_rowHeight, bm.height);
        // An empty range is moved to this row first; otherwise the 0 left by the last upload would
        // pull the start down to row 0. A glyph 30 high at row 100 then gives [100, 130).
        if (_dirtyFrom == _dirtyTo) _dirtyFrom = _dirtyTo = _y;
        _dirtyFrom = std::min(_dirtyFrom, _y);
        _dirtyTo = std::max(_dirtyTo, _y + bm.height);
    }
    return _glyphs.emplace(key, g).first->second;
}

GLuint GlFontAtlas::Texture() {
    if (_dirtyTo > _dirtyFrom) {
        glBindTexture(GL_TEXTURE_2D, _texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyFrom, kSize, _dirtyTo - _dirtyFrom, GL_RED, GL_UNSIGNED_BYTE,
                        &_pixels[static_cast<size_t>(_dirtyFrom) * kSize]);
        _dirtyFrom = _dirtyTo = 0;
    }
    return _texture;
}

}  // namespace Platform
