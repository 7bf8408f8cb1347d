#pragma once
// A sprite drawn in its rectangle, tinted by its colour; a filled image shows only part of the
// sprite, growing horizontally, vertically or around its centre with the fill amount.
#include <string>
#include <utility>

#include "platform/ui/UiGraphic.h"

namespace Platform {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public UiGraphic {
public:
    Image() = default;
    explicit Image(std::string sprite) : _sprite(std::move(sprite)) {}

    // Empty draws a plain rectangle of the colour.
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // 0..1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    // Where the fill starts: 0 left or bottom, 1 right or top; for radial fills 0 bottom, 1 right,
    // 2 top, 3 left.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
};

}  // namespace Platform
