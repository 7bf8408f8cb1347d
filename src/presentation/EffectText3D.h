#pragma once
// A flying text in the world: it rises by its curve from where it started (or from the character)
// and fades by its alpha curve over the run's stop delay, optionally facing the camera.
#include <string>

#include "platform/animation/FloatCurve.h"
#include "platform/graphics/WorldText.h"
#include "presentation/SpecialEffect.h"

namespace Core {

class EffectText3D : public SpecialEffect {
public:
    Platform::Ref<Platform::WorldText> txt3DFlying;
    Platform::FloatCurve curveTxtAlpha;
    Platform::FloatCurve curveMoveUpDown;
    float factorUpDown = 1;

    using SpecialEffect::Init;
    void Init() override;
    bool DoUpdate() override;

    void SetupFly(const std::string& txtToShow_, bool isFollowChar_, Platform::Color col_, Platform::Vec3 offset_,
                  bool isBillboard_);
    void SetFontSize(float fontSize_);
    bool IsBillboard() const { return _isBillboard; }
    Platform::Color ColorAsked() const { return _colUpdate; }
    Platform::Vec3 OffsetFixed() const { return _offsetFixed; }
    bool IsFollowChar() const { return _isFollowChar; }

private:
    bool _isBillboard = false;
    Platform::Color _colUpdate = Platform::Color::White();
    Platform::Vec3 _offsetFixed{};
    bool _isFollowChar = false;
    float _fontSizeInit = 0.5f;
};

// t of a run: its age over its stop delay; a run without a stop delay shows its last state.
float RunProgress(const SpecialEffect& fx);

}  // namespace Core
