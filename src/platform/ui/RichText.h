#pragma once
// Rich text markup: colour tags <color=#RRGGBB>…</color> (or #RRGGBBAA, nesting allowed) and
// inline sprites <sprite=N> or <sprite name="x">. Anything else, including a malformed tag, is
// plain text and shows as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec.h"

namespace Platform {

enum class TextRunKind { Text, Sprite };

struct TextRun {
    TextRunKind kind = TextRunKind::Text;
    std::string text;            // Text runs: the characters, line breaks included
    std::optional<Color> color;  // from the innermost colour tag; none uses the text's own colour
    int spriteIndex = -1;        // Sprite runs: by index…
    std::string spriteName;      // …or by name
    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Neighbouring characters of the same colour share one run.
    static std::vector<TextRun> Parse(std::string_view markup);
    // The text without tags; sprites are left out.
    static std::string StripTags(std::string_view markup);
    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case.
    static std::optional<Color> ParseHexColor(std::string_view hex);
};

}  // namespace Platform
