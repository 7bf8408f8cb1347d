#pragma once
// A camera shake driven from outside frame by frame: amplitudes in hundredths of a world unit and
// how many times per second the oscillator sweeps back and forth.
#include "data/BaseDataSettings.h"
#include "platform/math/Vec.h"

namespace Core {

class ShakeSettingsProgressive : public BaseDataSettings {
public:
    Platform::Vec2 Factor{};
    float Frequency = 0;

    ShakeSettingsProgressive() = default;
    ShakeSettingsProgressive(float xFactor, float yFactor, float frequency) : Factor(xFactor, yFactor), Frequency(frequency) {
        IsInGame = true;
    }

    float Force() const { return Factor.x + Factor.y; }
    bool IsBiggerThan(const ShakeSettingsProgressive& other) const { return Force() >= other.Force(); }
};

}  // namespace Core
