#pragma once
// Places the glyphs (and inline sprites) of a text in a box, on the lines Text measures
// (BreakTextLines), each line aligned in the box and the block of lines aligned vertically.
// Positions are in the text's local units, y up.
#include <epoxy/gl.h>

#include <memory>
#include <vector>

#include "platform/gl/GlFontAtlas.h"
#include "platform/gl/GlTextures.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiArea.h"

namespace Platform {

struct LaidGlyph {
    Vec2 min, max;
    Vec2 uvMin, uvMax;
    Color color;
    GLuint texture = 0;  // 0: the font atlas
};

struct TextStyle {
    float size = 36;
    float lineSpacing = 1;
    Color color = Color::White();  // for runs without a colour tag
    Vec2 align{0, 1};              // 0 left / 1 right, 0 bottom / 1 top
    bool wrap = false;             // lines break to the box's width
};

class GlTextLayout {
public:
    GlTextLayout(GlFontAtlas& atlas, GlTextures& textures) : _atlas(atlas), _textures(textures) {}

    void Layout(const std::shared_ptr<const Font>& font, const std::vector<TextRun>& runs, const TextStyle& style,
                const UiArea& box, std::vector<LaidGlyph>& out);

private:
    GlFontAtlas& _atlas;
    GlTextures& _textures;
};

}  // namespace Platform
