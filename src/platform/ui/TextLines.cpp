/*
 * Lays runs out item by item, tracking the pen as the current line's width. An item that would
 * pass the wrap width first moves the current word to a new line, or starts an empty one. Items
 * point into the caller's runs, which must outlive the result.
 */
#include "platform/ui/TextLines.h"

#include "platform/text/Utf8.h"
#include "platform/ui/Font.h"

namespace Platform {
namespace {

// Moves what follows the line's last space (possibly nothing) to a new line; false when the line
// has no space to break at.
bool BreakAtLastSpace(std::vector<TextLine>& lines, const Font* font, float size) {
    TextLine& line = lines.back();
    size_t space = line.items.size();
    while (space > 0 && line.items[space - 1].codepoint != U' ') --space;
    if (space == 0) return false;
    TextLine next;
    // With advances of 10, "ab cd" splits at x 30: "c" and "d" move to 0 and 10, and "ab" keeps a
    // width of 20. When the space comes last, nothing moves and the new line is empty.
    const float start = space < line.items.size() ? line.items[space].x : line.width;
    for (size_t i = space; i < line.items.size(); ++i) {
        TextLineItem item = line.items[i];
        item.x -= start;
        next.items.push_back(item);
    }
    next.width = line.width - start;
    // The kept line ends before its trailing space.
    line.items.resize(space - 1);
    line.width = 0;
    if (!line.items.empty()) {
        const TextLineItem& last = line.items.back();
        line.width = last.x + (last.codepoint == 0 ? size : font ? font->Advance(last.codepoint, size) : 0);
    }
    // Growing the vector can invalidate `line`, so this comes last.
    lines.push_back(std::move(next));
    return true;
}

}  // namespace

std::vector<TextLine> BreakTextLines(const Font* font, const std::vector<TextRun>& runs, float size, float wrapWidth) {
    std::vector<TextLine> lines(1);
    char32_t previous = 0;
    auto place = [&](char32_t codepoint, const TextRun& run, float kerning, float advance) {
        TextLine* line = &lines.back();
        // A space may hang past the edge, and an empty line takes an item of any width, so an
        // oversized one still gets placed.
        if (wrapWidth > 0 && !line->items.empty() && line->width + kerning + advance > wrapWidth && codepoint != U' ') {
            if (!BreakAtLastSpace(lines, font, size)) lines.emplace_back();
            line = &lines.back();
            // The first item of a line has no neighbour to kern against; one that follows a moved
            // word keeps its kerning.
            if (line->items.empty()) kerning = 0;
        }
        line->width += kerning;
        line->items.push_back({codepoint, &run, line->width});
        line->width += advance;
    };
    for (const TextRun& run : runs) {
        if (run.kind == TextRunKind::Sprite) {
            place(0, run, 0, size);
            previous = 0;
            continue;
        }
        for (char32_t cp : Utf8Decode(run.text)) {
            if (cp == U'\n') {
                // Handled before the font check, so line breaks count even without a font.
                lines.emplace_back();
                previous = 0;
                continue;
            }
            if (!font) continue;
            place(cp, run, previous ? font->Kerning(previous, cp, size) : 0, font->Advance(cp, size));
            previous = cp;
        }
    }
    return lines;
}

}  // namespace Platform
