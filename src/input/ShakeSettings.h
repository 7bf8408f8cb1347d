#pragma once
// A timed camera shake as a special effect asks for it: amplitudes in hundredths of a world unit,
// how long it lasts and how long it waits before starting.
#include "data/BaseDataSettings.h"
#include "platform/math/Vec.h"

namespace Core {

class ShakeSettings : public BaseDataSettings {
public:
    Platform::Vec2 Factor{};
    float durationSecs = 0;
    float delaySecs = 0;

    ShakeSettings() = default;
    ShakeSettings(float xFactor, float yFactor, float durationSecs_, float delaySecs_)
        : Factor(xFactor, yFactor), durationSecs(durationSecs_), delaySecs(delaySecs_) {
        IsInGame = true;
    }

    // A long soft shake can outweigh a short hard one.
    float Force() const { return (Factor.x + Factor.y) * durationSecs; }
    bool IsBiggerThan(const ShakeSettings& other) const { return Force() >= other.Force(); }
};

}  // namespace Core
