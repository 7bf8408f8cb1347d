#pragma once
// Animates one float property of its own object between a minimum and a maximum along a curve,
// driven by time or by the main camera's yaw. Everything it does is set up in the scene: a
// placed component plays forward, backward or in a loop, and can start by itself.
#include <array>
#include <string_view>

#include "platform/animation/FloatCurve.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "utils/EnumInfo.h"

namespace Platform {
class Light;
class MeshRenderer;
class UiGraphic;
class UiRect;
}  // namespace Platform

namespace Core {

class GenericFloatParamModifier : public Platform::Component {
public:
    // Which property a value drives.
    enum class ValueToModify {
        None = 0,
        RectTransformRotZ = 1,   // world Euler angles (x, y, v)
        PositionY = 2,           // world position (x, v, z)
        PositionX = 3,           // world position (v, y, z)
        PositionZ = 4,           // world position (x, y, v)
        RtsfmLocalX = 5,         // anchored position = the first frame's + (v, 0)
        RtsfmLocalY = 6,         // anchored position = the first frame's + (0, v)
        RectTransformRotY = 7,   // world Euler angles (x, v, z)
        RectTransformRotX = 8,   // world Euler angles (v, y, z)
        ScaleUniform = 9,        // local scale (v, v, v)
        LightIntensity = 10,     // the object's light
        TintColorAlpha = 11,     // alpha of kTintColor on the mesh renderer's own material
        GraphicColorAlpha = 12,  // alpha of the UI graphic's colour
        RotLocalY = 13,          // turns by v degrees about the local Y axis on every write
    };
    // What drives the progress.
    enum class EnumAnimFloat { Time = 0, CameraAngleY = 1 };
    enum class ParamAnimState { None = 0, PlayForward = 1, Stopped = 2, PlayBackward = 3 };

    static constexpr std::string_view kTintColor = "_TintColor";

    ValueToModify valueToModify = ValueToModify::None;
    EnumAnimFloat animWith = EnumAnimFloat::Time;
    bool autoPlayOnStart = false;
    bool isLoop = false;
    float timeTotal = 1;   // seconds of one play
    float timeOffset = 0;  // where a forward play starts, seconds
    float minValue = 0;
    float maxValue = 1;
    Platform::FloatCurve curveToUse = Platform::FloatCurve::Linear(0, 0, 1, 1);
    ParamAnimState currentState = ParamAnimState::None;
    float timeSinceStartAnim = 0;
    float factorAnim = 0;
    Platform::Ref<Platform::UiRect> rtsfm;
    Platform::Vec2 rtsfmInitAnchor{};
    Platform::Color colorInit = Platform::Color::White();

    // Applies v to the driven property at once.
    void SetValue(float v);
    // Starts a forward play unless one is under way.
    void Play();
    // Starts a backward play unless one is under way.
    void PlayBackward();

    // min + (max − min) × curve(x), the curve's value clamped to 0..1.
    float ValueAt(float x) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    Platform::Ref<Platform::Light> _light;
    Platform::Ref<Platform::MeshRenderer> _meshRenderer;
    Platform::Ref<Platform::UiGraphic> _graphic;
};

template <>
struct EnumInfo<GenericFloatParamModifier::ValueToModify> {
    static constexpr std::array<std::string_view, 14> names{
        "None",           "RectTransformRotZ", "PositionY",         "PositionX",         "PositionZ",
        "RtsfmLocalX",    "RtsfmLocalY",       "RectTransformRotY", "RectTransformRotX", "ScaleUniform",
        "LightIntensity", "TintColorAlpha",    "GraphicColorAlpha", "RotLocalY"};
};

}  // namespace Core
