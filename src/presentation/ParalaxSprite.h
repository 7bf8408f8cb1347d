#pragma once
// A sprite that slides horizontally with the camera for a parallax depth effect, while the point
// where it was reset stays near the view.
#include "platform/math/Vec.h"
#include "presentation/BaseSprite.h"

namespace Core {

class ParalaxSprite : public BaseSprite {
public:
    float speedReducerX = 1;
    Platform::Vec3 posviewAtOrigin{};
    Platform::Vec3 posParalax{};
    float minScreenX = 0;
    float maxScreenX = 0;
    float fScreen = 0;

    void SaveParalaxOriginPos();
    // Moves only when the game's camera is orthographic.
    bool DoUpdate() override;
    void DoUpdateParalaxPosition();

    Platform::Vec3 PosAtReset() const { return _posAtReset; }

private:
    Platform::Vec3 _posAtReset{};
};

}  // namespace Core
