/*
 * Shows a UI text over a point of the world. The setup calls parent the text under the UI effects
 * root, set its words and colour, and record whether it follows the character; DoUpdate then turns
 * the run's age into a progress t and derives screen position, alpha and scale from it. The point
 * is kept in world space and projected again on each update, so the text stays over it while the
 * camera moves.
 */
#include "presentation/EffectText2D.h"

#include "input/BaseCameraManager.h"
#include "input/CurveManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/EffectText3D.h"
#include "utils/ICoreGame.h"

namespace Core {

void EffectText2D::Setup(const std::string& txtToShow, Platform::Color colText, bool isFollowChar_) {
    ICoreGame* game = ICoreGame::Instance();
    Platform::SceneObject* root = game ? game->UIEffectsRoot() : nullptr;
    Tf().SetParent(root ? &root->Tf() : nullptr, true);
    Tf().SetLocalScale(Platform::Vec3::One());
    SetPosition(_posInit);
    if (Platform::Text* txt = txtFlying.Get()) {
        txt->SetColor(colText);
        txt->SetText(txtToShow);
    }
    _isFollowChar = isFollowChar_;
}

void EffectText2D::SetupBouncesOnGround(const std::string& txtToShow, Platform::Color colText) {
    fUpDown = kBounceUpDown;
    Setup(txtToShow, colText, false);
}

void EffectText2D::SetupFlyFromSky(const std::string& txtToShow, Platform::Color colText, bool isFollowChar_) {
    Setup(txtToShow, colText, isFollowChar_);
    // Setup leaves the object at the world point _posInit; one update right away projects it to
    // the screen and applies the first alpha and scale.
    DoUpdate();
}

bool EffectText2D::DoUpdate() {
    if (!SpecialEffect::DoUpdate()) return false;
    ICoreGame* game = ICoreGame::Instance();
    const float t = RunProgress(*this);
    const CurveManager* curves = game ? game->CurveManager.Get() : nullptr;
    const float e = curves ? curves->curveEaseInBasic.Evaluate(t) : t;
    if (Platform::Text* txt = txtFlying.Get()) {
        Platform::Color c = txt->GetColor();
        c.a = curveTxtAlpha.Evaluate(e);
        txt->SetColor(c);
    }
    // The shift shrinks to nothing as the curve reaches 1: with fUpDown at -22 and a curve value
    // of 0.25, the text sits 16.5 units below its point.
    const Platform::Vec3 vertical = Platform::Vec3::Up() * (fUpDown * (1 - curveMoveUpDown.Evaluate(t)));
    const Platform::Vec3 from = _isFollowChar && game ? game->PosChar() : _posInit;
    BaseCameraManager* camManager = game ? game->cam() : nullptr;
    if (Platform::Camera* cam = camManager ? camManager->CamCurrent.Get() : nullptr) {
        const Platform::Vec3 screen = cam->WorldToScreen(from + offset + vertical);
        Tf().SetPosition({screen.x, screen.y, Tf().Position().z});
    }
    const float s = cScale.Evaluate(t);
    Tf().SetLocalScale({s, s, s});
    return true;
}

}  // namespace Core
