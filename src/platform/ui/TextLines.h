#pragma once
// A text's runs cut into the lines they are drawn on, the one rule that both the measurement of a
// text and the drivers' layout follow: lines split at '\n'; kerning runs across colour changes but
// not across sprites (a sprite is a square of the font size); and, with a wrap width, a line that
// would pass it breaks after its last space (or, with none, before the character that passes it).
#include <memory>
#include <vector>

#include "platform/ui/RichText.h"

namespace Platform {

class Font;

struct TextLineItem {
    char32_t codepoint = 0;  // 0 for a sprite
    const TextRun* run = nullptr;
    float x = 0;  // from the line's start
};

struct TextLine {
    std::vector<TextLineItem> items;
    float width = 0;
};

// `wrapWidth` 0 or less: no wrapping. Without a font only sprites take room.
std::vector<TextLine> BreakTextLines(const Font* font, const std::vector<TextRun>& runs, float size, float wrapWidth);

}  // namespace Platform
