/*
 * Shifts a sprite sideways according to where its saved origin appears in the main camera's view.
 * SaveParalaxOriginPos has to run first, because each update computes from that origin and not
 * from the last position, so the shift does not accumulate.
 */
#include "presentation/ParalaxSprite.h"

#include "input/BaseCameraManager.h"
#include "platform/render/Camera.h"
#include "utils/ICoreGame.h"

namespace Core {

void ParalaxSprite::SaveParalaxOriginPos() {
    _posAtReset = Tf().Position();
    posParalax = _posAtReset;
}

bool ParalaxSprite::DoUpdate() {
    if (!BaseSprite::DoUpdate()) return false;
    ICoreGame* game = ICoreGame::Instance();
    BaseCameraManager* cameras = game ? game->cam() : nullptr;
    Platform::Camera* current = cameras ? cameras->CamCurrent.Get() : nullptr;
    if (!current || !current->IsOrthographic()) return false;
    DoUpdateParalaxPosition();
    return true;
}

void ParalaxSprite::DoUpdateParalaxPosition() {
    Platform::Camera* main = Platform::Camera::Main();
    if (!main) return;
    posviewAtOrigin = main->WorldToViewport(_posAtReset);
    fScreen = (posviewAtOrigin.x + 1) * 0.5f;
    // A larger sprite gets a wider margin: a reach of 0.25 accepts fScreen from -0.25 to 1.25.
    const float reach = Size * Tf().LocalScale().x;
    minScreenX = -reach;
    maxScreenX = reach + 1;
    // Far outside the view the sprite stays where it is.
    if (fScreen < minScreenX || fScreen > maxScreenX) return;
    // With an origin x of 10, a viewport x of 0, an orthographic size of 5 and a reducer of 1,
    // fScreen is 0.5 and the sprite goes to 12.5; at fScreen 1 it sits on its origin.
    const float x = _posAtReset.x + (1 - fScreen) * main->OrthographicSize() * speedReducerX;
    posParalax.x = x;
    SetPosition({x, posParalax.y, posParalax.z});
}

}  // namespace Core
