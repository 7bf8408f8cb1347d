#pragma once
// The framework's own shapes for its shared curves: every curve runs over 0..1 unless noted.
#include "platform/animation/FloatCurve.h"

namespace Core::DefaultCurves {

Platform::FloatCurve EaseInBasic();             // 0 → 1, smooth start and stop
Platform::FloatCurve EaseOutBasic();            // 1 → 0, smooth start and stop
Platform::FloatCurve EaseInQuad();              // t²
Platform::FloatCurve EaseInLinear();            // 0 → 1, straight
Platform::FloatCurve EaseOutLinear();           // 1 → 0, straight
Platform::FloatCurve GaussLoop();               // 0 → 1 at the middle → 0, bell shaped
Platform::FloatCurve ShakeCam();                // a wiggle decaying from ±1 to 0, 0 at both ends
Platform::FloatCurve ProgressiveShakeCam();     // amplitude building up to 1 over one second, then holding to 2 s
Platform::FloatCurve SizeModifiableValue();     // 1 → 1.3 → 1: a counter's pop when its value changes
Platform::FloatCurve ModifiableValueCatchUp();  // 0 → 1, fast start and slow landing
Platform::FloatCurve VolumeSliderToDB();        // slider 0..1 → −80..0 dB, about 20·log10 of the slider
Platform::FloatCurve NotificationY();           // 0 → 1.1 → 1: a banner overshooting its place

}  // namespace Core::DefaultCurves
