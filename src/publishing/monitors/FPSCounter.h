#pragma once
// The on-screen frame-rate readout: the monitor's value with at least two digits, coloured along
// a gradient by its share of the target frame rate.
#include <string>
#include <vector>

#include "platform/animation/Gradient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace Core {

class FpsManagerBehavior;

class FPSCounter : public Platform::Component {
public:
    // Authored.
    Platform::Gradient gradientFramerate;
    Platform::Ref<Platform::Text> txt;
    int frameCount = 20;  // kept for the authored data; the monitor does the averaging

    // Hides the readout.
    void Init();
    void ToggleFrameRate();
    bool IsShown() const;

    // "07", "60", "120".
    static std::string Format(int fps);
    // The gradient's place for `fps`: its share of the target rate, or of 60 without a target.
    static float GradientTime(int fps, int targetFrameRate);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void OnFps(int fps);

    Platform::Ref<FpsManagerBehavior> _fpsManager;
    int _subscription = 0;
    std::vector<float> _allFramesRateForPeriod;
};

}  // namespace Core
