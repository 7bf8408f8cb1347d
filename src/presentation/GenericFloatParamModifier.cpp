/*
 * Drives one property of an object from a progress value. OnFirstFrame looks up the component that
 * the chosen property needs and may start a play; OnFrame then advances the progress, ValueAt maps
 * it through the curve, and SetValue writes the result. currentState ties them together: Play and
 * PlayBackward set it, OnFrame works only while it names one of the two directions, and a play
 * that runs past its end sets it back to None.
 */
#include "presentation/GenericFloatParamModifier.h"

#include <limits>
#include <string>

#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiRect.h"

namespace Core {

using Platform::Vec2;
using Platform::Vec3;

// The world position and angle cases read the current value and replace one component, so the
// other two axes keep what other code gave them.
void GenericFloatParamModifier::SetValue(float v) {
    Platform::Transform& tf = Tf();
    switch (valueToModify) {
        case ValueToModify::RectTransformRotZ: {
            const Vec3 e = tf.EulerAngles();
            tf.SetEulerAngles({e.x, e.y, v});
            return;
        }
        case ValueToModify::RectTransformRotY: {
            const Vec3 e = tf.EulerAngles();
            tf.SetEulerAngles({e.x, v, e.z});
            return;
        }
        case ValueToModify::RectTransformRotX: {
            const Vec3 e = tf.EulerAngles();
            tf.SetEulerAngles({v, e.y, e.z});
            return;
        }
        case ValueToModify::PositionY: {
            const Vec3 p = tf.Position();
            tf.SetPosition({p.x, v, p.z});
            return;
        }
        case ValueToModify::PositionX: {
            const Vec3 p = tf.Position();
            tf.SetPosition({v, p.y, p.z});
            return;
        }
        case ValueToModify::PositionZ: {
            const Vec3 p = tf.Position();
            tf.SetPosition({p.x, p.y, v});
            return;
        }
        // The rectangle, light, renderer and graphic were looked up on the first frame; an object
        // without one is left alone.
        case ValueToModify::RtsfmLocalX:
            // Adds to the anchor saved on the first frame, not to the current one, so repeated
            // writes do not pile up: with a saved x of 100 and v at 20, the result is 120 each
            // time.
            if (Platform::UiRect* r = rtsfm.Get()) r->SetAnchoredPosition(rtsfmInitAnchor + Vec2{v, 0});
            return;
        case ValueToModify::RtsfmLocalY:
            if (Platform::UiRect* r = rtsfm.Get()) r->SetAnchoredPosition(rtsfmInitAnchor + Vec2{0, v});
            return;
        case ValueToModify::ScaleUniform: tf.SetLocalScale({v, v, v}); return;
        case ValueToModify::LightIntensity:
            if (Platform::Light* l = _light.Get()) l->intensity = v;
            return;
        case ValueToModify::TintColorAlpha:
            if (Platform::MeshRenderer* m = _meshRenderer.Get())
                m->MaterialInstance().SetColor(kTintColor, {colorInit.r, colorInit.g, colorInit.b, v});
            return;
        case ValueToModify::GraphicColorAlpha:
            if (Platform::UiGraphic* g = _graphic.Get()) {
                Platform::Color c = g->GetColor();
                c.a = v;
                g->SetColor(c);
            }
            return;
        // Relative, unlike the cases above: two writes of 10 turn the object by 20 degrees.
        case ValueToModify::RotLocalY: tf.Rotate({0, v, 0}); return;
        case ValueToModify::None: break;
    }
    Platform::Log::Warning("[GenericFloatParamModifier] valueToModify: " + EnumName(valueToModify) + " not supported");
}

float GenericFloatParamModifier::ValueAt(float x) const {
    return Platform::Mathf::Lerp(minValue, maxValue, curveToUse.Evaluate(x));
}

void GenericFloatParamModifier::Play() {
    if (currentState == ParamAnimState::PlayForward) return;
    // Writes the start value at once, so the property does not keep its old value until the next
    // frame.
    SetValue(ValueAt(0));
    currentState = ParamAnimState::PlayForward;
    timeSinceStartAnim = timeOffset;
}

void GenericFloatParamModifier::PlayBackward() {
    if (currentState == ParamAnimState::PlayBackward) return;
    SetValue(ValueAt(1));
    currentState = ParamAnimState::PlayBackward;
    timeSinceStartAnim = 0;
}

void GenericFloatParamModifier::OnFirstFrame() {
    Platform::SceneObject& o = Object();
    rtsfm = o.Get<Platform::UiRect>();
    if (rtsfm) rtsfmInitAnchor = rtsfm->AnchoredPosition();
    currentState = ParamAnimState::None;
    // Looks up just the component for the property chosen now; if valueToModify is switched later
    // to a light, tint or graphic, the reference is empty and SetValue writes nothing.
    switch (valueToModify) {
        case ValueToModify::TintColorAlpha:
            _meshRenderer = o.Get<Platform::MeshRenderer>();
            // The renderer's own copy: the alpha must not change every object sharing the material.
            if (_meshRenderer) colorInit = _meshRenderer->MaterialInstance().GetColor(kTintColor);
            break;
        case ValueToModify::LightIntensity: _light = o.Get<Platform::Light>(); break;
        case ValueToModify::GraphicColorAlpha: _graphic = o.Get<Platform::UiGraphic>(); break;
        default: break;
    }
    // Comes after the lookups because Play writes a value at once and needs the component and the
    // saved anchor for it.
    if (autoPlayOnStart) Play();
}

void GenericFloatParamModifier::OnFrame() {
    const bool forward = currentState == ParamAnimState::PlayForward;
    if (!forward && currentState != ParamAnimState::PlayBackward) return;
    timeSinceStartAnim += Platform::Time::frameDelta();
    if (animWith == EnumAnimFloat::CameraAngleY) {
        // Without a main camera the progress holds where it was.
        if (Platform::Camera* cam = Platform::Camera::Main()) factorAnim = cam->Tf().EulerAngles().y / 360.0f;
    } else {
        // Carries the excess into the next round: with timeTotal 2, a time of 2.1 becomes 0.1 and
        // the progress 0.05, so the end test below is not met and the play goes on.
        if (isLoop && timeSinceStartAnim > timeTotal) timeSinceStartAnim -= timeTotal;
        // A play of no length is over at once (rather than dividing by zero).
        factorAnim = timeTotal > 0 ? timeSinceStartAnim / timeTotal : std::numeric_limits<float>::infinity();
    }
    // A backward play reads the curve from its far end: a progress of 0.25 samples it at 0.75.
    SetValue(ValueAt(forward ? factorAnim : 1 - factorAnim));
    // The last step usually overshoots, so the exact end value is written before the play stops; a
    // progress of exactly 1 does not yet end it.
    if (factorAnim > 1) {
        SetValue(ValueAt(forward ? 1.0f : 0.0f));
        currentState = ParamAnimState::None;
    }
}

}  // namespace Core
