/*
 * Turns styled text runs into positioned rectangles with texture coordinates, ready to be drawn as
 * quads. Layout has the runs broken into lines, works out where the block and each line sit in the
 * box, then emits one entry per visible glyph or inline sprite. Results are appended to the
 * caller's list, so several texts can share it.
 */
#include "platform/gl/GlTextLayout.h"

#include <iterator>
#include <string>
#include <string_view>

#include "platform/graphics/SpriteArt.h"
#include "platform/ui/TextLines.h"

namespace Platform {
namespace {

// The sheet that inline sprite tags index, as the texts are authored: the coin first (prices
// show it). Other indexes are sprites named by their number.
constexpr std::string_view kInlineSheet[] = {SpriteArt::kCoin};

// An explicit name wins, then the sheet, then the number itself: index 0 gives the coin, index 7
// the sprite called "7".
std::string InlineSpriteName(const TextRun& run) {
    if (!run.spriteName.empty()) return run.spriteName;
    if (run.spriteIndex >= 0 && static_cast<size_t>(run.spriteIndex) < std::size(kInlineSheet))
        return std::string(kInlineSheet[run.spriteIndex]);
    return std::to_string(run.spriteIndex);
}

}  // namespace

void GlTextLayout::Layout(const std::shared_ptr<const Font>& font, const std::vector<TextRun>& runs, const TextStyle& style,
                          const UiArea& box, std::vector<LaidGlyph>& out) {
    if (!font || runs.empty()) return;
    const float size = style.size;
    const std::vector<TextLine> lines = BreakTextLines(font.get(), runs, size, style.wrap ? box.width : 0);
    const float lineHeight = font->LineHeight(size);
    const float step = lineHeight * style.lineSpacing;
    // The first line counts its plain height and the later ones a full step: three lines of height
    // 40 at spacing 1.5 make 40 + 2 × 60 = 160.
    const float blockHeight = lineHeight + step * static_cast<float>(lines.size() - 1);
    // In a box of height 200 at y 0, that block of 160 has its top at 200 for align.y 1, 180 for
    // 0.5 and 160 for 0.
    const float top = box.y + box.height - (box.height - blockHeight) * (1 - style.align.y);
    const float ascent = font->Ascent(size);
    // Atlas glyphs are measured in pixels at kPixelSize; this brings them to the text's size.
    const float scale = size / GlFontAtlas::kPixelSize;
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextLine& line = lines[i];
        const float baseline = top - ascent - step * static_cast<float>(i);
        const float left = box.x + (box.width - line.width) * style.align.x;
        for (const TextLineItem& item : line.items) {
            const Color color = item.run->color.value_or(style.color);
            // Codepoint 0 marks an inline sprite, drawn as a square with the font size as its
            // side.
            if (item.codepoint == 0) {
                const std::string name = InlineSpriteName(*item.run);
                const float bottom = baseline + font->Descent(size);
                out.push_back({{left + item.x, bottom},
                               {left + item.x + size, bottom + size},
                               {0, 0},
                               {1, 1},
                               // Sprites keep their own colours; only the text's alpha fades them.
                               {1, 1, 1, style.color.a},
                               _textures.Sprite(name)});
                continue;
            }
            const GlFontAtlas::Glyph& g = _atlas.Get(font, item.codepoint);
            // Glyphs without a picture are skipped; the following ones do not shift, since their x
            // comes from the line item.
            if (g.width <= 0 || g.height <= 0) continue;
            const float x0 = left + item.x + g.left * scale;
            const float y1 = baseline + g.top * scale;
            out.push_back({{x0, y1 - g.height * scale}, {x0 + g.width * scale, y1}, g.uvMin, g.uvMax, color, 0});
        }
    }
}

}  // namespace Platform
