#pragma once
// A text element: a string with optional rich-text tags, a font size, a colour and an alignment in
// its rectangle. Parsing and measuring are done when asked and kept until the text changes.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/RichText.h"
#include "platform/ui/UiAlignment.h"
#include "platform/ui/UiGraphic.h"

namespace Platform {

class Font;

class Text : public UiGraphic {
public:
    Text() = default;
    explicit Text(std::string text) : _text(std::move(text)) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    UiAlignment Alignment() const { return _alignment; }
    void SetAlignment(UiAlignment alignment) { _alignment = alignment; }
    // With rich text off, tags are shown as written.
    bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    // With wrapping on, a line longer than the text's rectangle breaks after its last space.
    bool Wraps() const { return _wrap; }
    void SetWrap(bool wrap);

    // The default font unless one was set; null when no font could be loaded.
    std::shared_ptr<const Font> GetFont() const;
    void SetFont(std::shared_ptr<const Font> font);

    // The text cut into runs of one colour, and inline sprites.
    const std::vector<TextRun>& Runs() const;
    std::string PlainText() const;
    // Colour of a run: the tag's colour, or this text's own.
    Color RunColor(const TextRun& run) const { return run.color.value_or(GetColor()); }

    // Size of the laid-out text in canvas units: the widest line, and the line count times the
    // line height. An inline sprite is a square of the font size.
    float RenderedWidth() const;
    float RenderedHeight() const;
    int LineCount() const;

private:
    void Invalidate();
    void Measure() const;

    std::string _text;
    float _fontSize = 36;
    UiAlignment _alignment = UiAlignment::UpperLeft;
    bool _richText = true;
    float _lineSpacing = 1;
    bool _wrap = false;
    std::shared_ptr<const Font> _font;

    mutable std::vector<TextRun> _runs;
    mutable bool _parsed = false;
    mutable bool _measured = false;
    mutable float _width = 0;
    mutable float _height = 0;
    mutable int _lines = 0;
    mutable float _measuredWrapWidth = 0;  // the rectangle's width the measure wrapped to
};

}  // namespace Platform
