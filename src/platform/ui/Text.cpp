/*
 * Turns a string into runs and a laid-out size, both lazily. Setters only drop caches: a new
 * string or rich-text mode drops the runs and the measurement, while size, font, wrapping and
 * spacing drop just the measurement. The size getters go through Measure, which takes its runs
 * from Runs and its lines from BreakTextLines.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/ui/Font.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/UiRect.h"

namespace Platform {

void Text::Invalidate() {
    _parsed = false;
    _measured = false;
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetFontSize(float size) {
    _fontSize = std::max(size, 0.0f);
    _measured = false;
}

void Text::SetRichTextEnabled(bool enabled) {
    if (enabled == _richText) return;
    _richText = enabled;
    Invalidate();
}

void Text::SetWrap(bool wrap) {
    _wrap = wrap;
    _measured = false;
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    _measured = false;
}

std::shared_ptr<const Font> Text::GetFont() const { return _font ? _font : Font::Default(); }

void Text::SetFont(std::shared_ptr<const Font> font) {
    _font = std::move(font);
    _measured = false;
}

const std::vector<TextRun>& Text::Runs() const {
    if (!_parsed) {
        if (_richText) {
            _runs = RichText::Parse(_text);
        } else {
            _runs.clear();
            // An empty string gives no runs, which Measure reports as zero lines.
            if (!_text.empty()) _runs.push_back({.kind = TextRunKind::Text, .text = _text});
        }
        _parsed = true;
    }
    return _runs;
}

std::string Text::PlainText() const {
    std::string out;
    for (const TextRun& run : Runs())
        if (run.kind == TextRunKind::Text) out += run.text;
    return out;
}

void Text::Measure() const {
    const UiRect* rect = _wrap ? Rect() : nullptr;
    // Zero turns wrapping off, so a wrapping text without a rectangle stays unwrapped.
    const float wrapWidth = rect ? rect->Rect().width : 0;
    // The width is compared too, since no setter here marks the measurement stale when the
    // rectangle is resized.
    if (_measured && wrapWidth == _measuredWrapWidth) return;
    _measured = true;
    _measuredWrapWidth = wrapWidth;
    _width = _height = 0;
    _lines = 0;
    const std::vector<TextRun>& runs = Runs();
    if (runs.empty()) return;
    const std::shared_ptr<const Font> font = GetFont();
    const std::vector<TextLine> lines = BreakTextLines(font.get(), runs, _fontSize, wrapWidth);
    _lines = static_cast<int>(lines.size());
    for (const TextLine& line : lines) _width = std::max(_width, line.width);
    const float lineHeight = font ? font->LineHeight(_fontSize) : _fontSize;
    // Spacing scales the steps between lines, not the first line: 3 lines of height 40 at spacing
    // 1.5 give 40 * (1 + 2 * 1.5) = 160.
    _height = lineHeight * (1 + static_cast<float>(_lines - 1) * _lineSpacing);
}

float Text::RenderedWidth() const {
    Measure();
    return _width;
}

float Text::RenderedHeight() const {
    Measure();
    return _height;
}

int Text::LineCount() const {
    Measure();
    return _lines;
}

}  // namespace Platform
