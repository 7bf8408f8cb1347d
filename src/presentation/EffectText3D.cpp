/*
 * Moves a text through the world as its run ages. SetupFly stores the settings, and DoUpdate
 * computes position and colour from them afresh each time, so nothing accumulates between updates.
 * Init has to come before SetupFly, which restores the font size that Init read.
 */
#include "presentation/EffectText3D.h"

#include "input/BaseCameraManager.h"
#include "input/CurveManager.h"
#include "platform/scene/Transform.h"
#include "utils/ICoreGame.h"

namespace Core {

// An age of 0.5 over a stop delay of 2 gives 0.25; the result is not clamped, so an age past the
// delay gives more than 1.
float RunProgress(const SpecialEffect& fx) { return fx.TimeStop() > 0 ? fx.timeAlive / fx.TimeStop() : 1.0f; }

void EffectText3D::Init() {
    SpecialEffect::Init();
    if (Platform::WorldText* txt = txt3DFlying.Get()) _fontSizeInit = txt->FontSize();
}

void EffectText3D::SetupFly(const std::string& txtToShow_, bool isFollowChar_, Platform::Color col_, Platform::Vec3 offset_,
                            bool isBillboard_) {
    Platform::WorldText* txt = txt3DFlying.Get();
    if (txt) txt->SetText(txtToShow_);
    _isFollowChar = isFollowChar_;
    _colUpdate = col_;
    _offsetFixed = offset_;
    _isBillboard = isBillboard_;
    if (txt) txt->SetFontSize(_fontSizeInit);
}

// Lasts until the next SetupFly, which puts the initial size back, so a special size has to be set
// after that call.
void EffectText3D::SetFontSize(float fontSize_) {
    if (Platform::WorldText* txt = txt3DFlying.Get()) txt->SetFontSize(fontSize_);
}

bool EffectText3D::DoUpdate() {
    if (!SpecialEffect::DoUpdate()) return false;
    ICoreGame* game = ICoreGame::Instance();
    const float t = RunProgress(*this);
    const CurveManager* curves = game ? game->CurveManager.Get() : nullptr;
    const float e = curves ? curves->curveEaseInBasic.Evaluate(t) : t;
    if (Platform::WorldText* txt = txt3DFlying.Get()) {
        Platform::Color c = _colUpdate;
        c.a = curveTxtAlpha.Evaluate(e);
        txt->SetColor(c);
    }
    const Platform::Vec3 from = _isFollowChar && game ? game->PosChar() : _posInit;
    SetPosition(from + _offsetFixed + Platform::Vec3::Up() * (factorUpDown * curveMoveUpDown.Evaluate(t)));
    if (_isBillboard)
        if (BaseCameraManager* cam = game ? game->cam() : nullptr) Tf().SetRotation(cam->Tf().Rotation());
    return true;
}

}  // namespace Core
