#pragma once
// A flying text on the screen: a UI text that follows a world point (where it started, or the
// character) through the current camera, moving vertically, fading and scaling by its curves over
// the run's stop delay.
#include <string>

#include "platform/animation/FloatCurve.h"
#include "platform/ui/Text.h"
#include "presentation/SpecialEffect.h"

namespace Core {

class EffectText2D : public SpecialEffect {
public:
    static constexpr float kBounceUpDown = -22;

    Platform::Ref<Platform::Text> txtFlying;
    Platform::FloatCurve curveTxtAlpha;
    Platform::FloatCurve curveMoveUpDown;
    Platform::FloatCurve curveMoveLeftRight;  // authored; no move reads it
    Platform::Vec3 offset{};
    Platform::FloatCurve cScale;
    float fUpDown = 1;

    bool DoUpdate() override;

    void SetupBouncesOnGround(const std::string& txtToShow, Platform::Color colText);
    void SetupFlyFromSky(const std::string& txtToShow, Platform::Color colText, bool isFollowChar_);
    bool IsFollowChar() const { return _isFollowChar; }

private:
    void Setup(const std::string& txtToShow, Platform::Color colText, bool isFollowChar_);
    bool _isFollowChar = false;
};

}  // namespace Core
