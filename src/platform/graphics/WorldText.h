#pragma once
// A line (or lines) of text in the world, in the object's xy plane facing −z: it reads left to right
// for a camera looking along the object's forward. Drawn in the see-through pass.
#include <string>

#include "platform/graphics/Renderer.h"

namespace Platform {

enum class WorldTextAlignment { Left, Center, Right };

class WorldText : public ListedRenderer<WorldText> {
public:
    WorldText() = default;
    explicit WorldText(std::string text, float fontSize = 0.5f, Color color = Color::White())
        : _text(std::move(text)), _fontSize(fontSize), _color(color) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // Height of a line in local units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // Horizontally about the object's origin; lines are centred vertically on it.
    WorldTextAlignment Alignment() const { return _alignment; }
    void SetAlignment(WorldTextAlignment a) { _alignment = a; }
    // Drawn over the world: nothing in front of it hides it (flying texts).
    bool IsOverlay() const { return _overlay; }
    void SetOverlay(bool overlay) { _overlay = overlay; }

    // An estimate (drivers measure the real glyphs): half a line height per character.
    Bounds WorldBounds() const override;

protected:
    std::string_view DefaultShader() const override { return Material::kSprite; }

private:
    std::string _text;
    float _fontSize = 0.5f;
    Color _color = Color::White();
    WorldTextAlignment _alignment = WorldTextAlignment::Center;
    bool _overlay = false;
};

}  // namespace Platform
