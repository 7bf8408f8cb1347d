#pragma once
// A flat picture in the world: the named sprite stretched over a rectangle of the object's xy
// plane (centred, facing −z), tinted by its colour, drawn in the see-through pass by sorting
// layer, then order in layer, then distance.
#include <string>

#include "platform/graphics/Renderer.h"

namespace Platform {

class SpriteRenderer : public ListedRenderer<SpriteRenderer> {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::string sprite, Color color = Color::White()) : _sprite(std::move(sprite)), _color(color) {}

    // Empty draws a plain rectangle of the colour.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    // In local units, before the object's scale.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }

    Bounds WorldBounds() const override;

protected:
    std::string_view DefaultShader() const override { return Material::kSprite; }

private:
    std::string _sprite;
    Color _color = Color::White();
    Vec2 _size{1, 1};
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Platform
