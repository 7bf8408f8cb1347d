#pragma once
// The framework's shared animation curves. Each starts with the framework's own shape; scenes may
// author others.
#include "input/DefaultCurves.h"
#include "platform/animation/FloatCurve.h"
#include "platform/scene/Component.h"

namespace Core {

class CurveManager : public Platform::Component {
public:
    static CurveManager* instance() { return _instance; }

    Platform::FloatCurve curveEaseInBasic = DefaultCurves::EaseInBasic();
    Platform::FloatCurve curveEaseOutBasic = DefaultCurves::EaseOutBasic();
    Platform::FloatCurve curveEaseInQuad = DefaultCurves::EaseInQuad();
    Platform::FloatCurve curveEaseInLinear = DefaultCurves::EaseInLinear();
    Platform::FloatCurve curveEaseOutLinear = DefaultCurves::EaseOutLinear();
    Platform::FloatCurve curveGaussLoop = DefaultCurves::GaussLoop();
    Platform::FloatCurve curveShakeCam = DefaultCurves::ShakeCam();
    Platform::FloatCurve progressiveShakeCam = DefaultCurves::ProgressiveShakeCam();
    Platform::FloatCurve curveSizeModifiableValue = DefaultCurves::SizeModifiableValue();
    Platform::FloatCurve modifiableValueCatchUp = DefaultCurves::ModifiableValueCatchUp();
    Platform::FloatCurve curveVolumeSliderToDB = DefaultCurves::VolumeSliderToDB();
    Platform::FloatCurve notificationY = DefaultCurves::NotificationY();

    // Publishes the instance; warns when the holder is not at the world origin.
    void Init();

protected:
    void OnDestroyed() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    static inline CurveManager* _instance = nullptr;
};

}  // namespace Core
