#pragma once
// Glyphs rasterized on first use at one pixel size and packed in rows into a single-channel
// texture; texts of every size scale those glyphs. When the atlas is full it starts over.
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/ui/Font.h"

namespace Platform {

class GlFontAtlas {
public:
    static constexpr float kPixelSize = 48;
    static constexpr int kSize = 1024;

    struct Glyph {
        Vec2 uvMin, uvMax;        // uv of the bottom-left and top-right corners
        float left = 0, top = 0;  // from the pen on the baseline, y up, at kPixelSize
        float width = 0, height = 0;
    };

    GlFontAtlas();
    ~GlFontAtlas();
    GlFontAtlas(const GlFontAtlas&) = delete;
    GlFontAtlas& operator=(const GlFontAtlas&) = delete;

    // Rasterizes the glyph when it is new. Blank glyphs (spaces) have no size.
    const Glyph& Get(const std::shared_ptr<const Font>& font, char32_t codepoint);
    // The texture, with the glyphs added since the last call uploaded.
    GLuint Texture();

private:
    void Reset();

    GLuint _texture = 0;
    std::vector<unsigned char> _pixels;  // rows from the bottom, like the texture
    std::map<std::pair<const Font*, char32_t>, Glyph> _glyphs;
    std::vector<std::shared_ptr<const Font>> _fonts;  // kept alive while their glyphs are cached
    int _x = 1, _y = 1, _rowHeight = 0;
    int _dirtyFrom = 0, _dirtyTo = 0;  // rows to upload, [from, to)
};

}  // namespace Platform
