/*
 * Turns markup into a flat list of coloured text and sprite runs in one left-to-right scan. At a
 * '<' the parser tries the span up to the next '>' as a tag: colour tags push or pop a stack of
 * colours, sprite tags add a run, and whatever is refused is copied as characters. StripTags goes
 * through Parse too, so both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <charconv>

namespace Platform {
namespace {

constexpr std::string_view kColorOpen = "color=";
constexpr std::string_view kColorClose = "/color";
constexpr std::string_view kSpriteIndex = "sprite=";
constexpr std::string_view kSpriteIndexAttribute = "sprite index=";  // the shop's prices write it so
constexpr std::string_view kSpriteName = "sprite name=";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one matching pair of quotes; a lone or mismatched quote stays part of the value. The
// result still points into the caller's text.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

class Parser {
public:
    explicit Parser(std::string_view markup) : _src(markup) {}

    std::vector<TextRun> Run() {
        size_t i = 0;
        while (i < _src.size()) {
            if (_src[i] == '<') {
                const size_t close = _src.find('>', i + 1);
                if (close != std::string_view::npos && Tag(_src.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // A refused '<' is output alone and scanning resumes right after it, so in
            // "<b<color=#FF0000>" the "<b" shows as text and the colour tag still takes effect.
            AppendChar(_src[i]);
            ++i;
        }
        return std::move(_runs);
    }

private:
    // True when the tag was understood and consumed.
    bool Tag(std::string_view body) {
        if (body.starts_with(kColorOpen)) {
            auto color = RichText::ParseHexColor(Unquote(body.substr(kColorOpen.size())));
            if (!color) return false;
            _colors.push_back(*color);
            return true;
        }
        if (body == kColorClose) {
            if (_colors.empty()) return false;  // an unmatched close tag is shown, not swallowed
            _colors.pop_back();
            return true;
        }
        if (body.starts_with(kSpriteName)) {
            std::string_view name = Unquote(body.substr(kSpriteName.size()));
            if (name.empty()) return false;
            TextRun run{.kind = TextRunKind::Sprite, .color = CurrentColor()};
            run.spriteName = std::string(name);
            _runs.push_back(std::move(run));
            return true;
        }
        // Holds the length of the matched prefix; zero can stand for no match because neither
        // prefix is empty.
        const size_t indexAt = body.starts_with(kSpriteIndex)            ? kSpriteIndex.size()
                               : body.starts_with(kSpriteIndexAttribute) ? kSpriteIndexAttribute.size()
                                                                         : 0;
        if (indexAt > 0) {
            std::string_view value = body.substr(indexAt);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            std::string_view digits = Unquote(value);
            int index = -1;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
            // The whole value must be a non-negative number: "3x" stops before the end, "-1"
            // parses but is negative, and an empty or overflowing value sets the error code.
            if (ec != std::errc{} || end != digits.data() + digits.size() || index < 0) return false;
            _runs.push_back({.kind = TextRunKind::Sprite, .color = CurrentColor(), .spriteIndex = index});
            return true;
        }
        return false;
    }

    std::optional<Color> CurrentColor() const { return _colors.empty() ? std::nullopt : std::optional<Color>(_colors.back()); }

    void AppendChar(char c) {
        const std::optional<Color> color = CurrentColor();
        // Colours compare by value, so closing a tag and reopening the same colour with nothing in
        // between continues the run. A sprite in between starts a new one.
        if (_runs.empty() || _runs.back().kind != TextRunKind::Text || _runs.back().color != color)
            _runs.push_back({.kind = TextRunKind::Text, .color = color});
        _runs.back().text += c;
    }

    std::string_view _src;
    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view markup) { return Parser(markup).Run(); }

std::string RichText::StripTags(std::string_view markup) {
    std::string out;
    for (const TextRun& run : Parse(markup))
        if (run.kind == TextRunKind::Text) out += run.text;
    return out;
}

std::optional<Color> RichText::ParseHexColor(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Six digits take k from 0 to 2 and leave alpha at 1; eight digits also fill k = 3. "#FF8000"
    // gives 1, 128/255 and 0.
    for (size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
        const int hi = HexDigit(hex[1 + k * 2]), lo = HexDigit(hex[2 + k * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Platform
