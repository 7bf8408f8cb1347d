/*
 * Runs timed changes of colour, alpha, position and scale as coroutines. A starter turns its
 * target into a handle and passes the coroutine to Run, which starts it on the current manager, so
 * Init must come first. Each coroutine takes its start time after the delay, then maps elapsed
 * time to progress, progress through the curve, and the result onto the target, looking the handle
 * up again after every wait. Text alpha alone also goes through a shared static slot, which lets a
 * new fade replace the old one.
 */
#include "presentation/TransitionManager.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "presentation/BaseSprite.h"

namespace Core {

using Platform::Color;
using Platform::FloatCurve;
using Platform::NextFrame;
using Platform::Ref;
using Platform::Routine;
using Platform::WaitSeconds;

namespace {

// Transition clocks read the scaled time since the scene was loaded: they pause with the game.
double Now() { return Platform::Time::timeSinceSceneLoad(); }

// Starting at 10 with a duration of 2, a clock of 10.5 gives 0.25. It is called only inside loops
// guarded by Running, so a zero duration never reaches the division.
float Progress(double start, float durationSecs) { return static_cast<float>((Now() - start) / durationSecs); }

// A zero or negative duration is over at the first check: the loop is skipped and only the end
// step, where there is one, takes effect.
bool Running(double start, float durationSecs) { return Now() < start + durationSecs; }

// The clamp keeps a curve that goes below 0 or above 1 from pushing the colour past either end.
Color LerpColor(Color from, Color to, float factor) { return Color::Lerp(from, to, Platform::Mathf::Clamp01(factor)); }

// Scales alpha along with red, green and blue, so a falling factor darkens and fades together: (1,
// 0.8, 0.6, 1) at 0.5 becomes (0.5, 0.4, 0.3, 0.5).
Color Scaled(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a * factor}; }

}  // namespace

void TransitionManager::Init(ICoreGame&) { _instance = this; }

// Stopped routines do not reach their end step, so targets keep the last value set. Routines that
// callers started on their own components are not covered.
void TransitionManager::Reset() { StopAllRoutines(); }

// Without a manager the transition does not happen: the target keeps its value and the caller gets
// an empty handle.
Platform::RoutineHandle TransitionManager::Run(Routine routine, const char* what) {
    if (!_instance) {
        Platform::Log::Error(std::string("[TransitionManager] no manager to run ") + what);
        return {};
    }
    return _instance->StartRoutine(std::move(routine));
}

// ---- Starters ------------------------------------------------------------------------------

void TransitionManager::ChangeAlpha(BaseSprite& sprite, float alphaStart, float alphaEnd, float delaySecs, float durationSecs,
                                    const FloatCurve& curveToUse) {
    // The coroutine takes the curve by value and the sprite as a handle, because both are used in
    // later frames, when the caller's references may no longer be valid.
    Run(crtn_ChangeAlpha(sprite, alphaStart, alphaEnd, delaySecs, durationSecs, curveToUse), "ChangeAlpha");
}

void TransitionManager::ChangeColor(Platform::SpriteRenderer& spriteRenderer, Color colStart, Color colorEnd, float delaySecs,
                                    float durationSecs, const FloatCurve& curveToUse) {
    Run(crtn_ChangeColor(spriteRenderer, colStart, colorEnd, delaySecs, durationSecs, curveToUse), "ChangeColor");
}

void TransitionManager::ChangeTextColor(Platform::Text& txt, Color colStart, Color colorEnd, float delaySecs, float durationSecs,
                                        const FloatCurve& curveToUse) {
    // Naming the handle type selects the matching overload of crtn_ChangeTextColor.
    Run(crtn_ChangeTextColor(Ref<Platform::Text>(txt), colStart, colorEnd, delaySecs, durationSecs, curveToUse),
        "ChangeTextColor");
}

void TransitionManager::ChangeTextColor(Platform::WorldText& txt, Color colStart, Color colorEnd, float delaySecs,
                                        float durationSecs, const FloatCurve& curveToUse) {
    Run(crtn_ChangeTextColor(Ref<Platform::WorldText>(txt), colStart, colorEnd, delaySecs, durationSecs, curveToUse),
        "ChangeTextColor");
}

// The unused handle stays empty, so this turns false as soon as the one text that was set is
// destroyed.
bool TransitionManager::TextTarget::Alive() const { return ui || world; }

Color TransitionManager::TextTarget::GetColor() const {
    if (Platform::Text* t = ui.Get()) return t->GetColor();
    if (Platform::WorldText* t = world.Get()) return t->GetColor();
    // Reached only when no text is left; SetAlpha may then pass this white on, but SetColor has
    // nothing to apply it to.
    return Color::White();
}

void TransitionManager::TextTarget::SetColor(Color c) const {
    if (Platform::Text* t = ui.Get()) t->SetColor(c);
    if (Platform::WorldText* t = world.Get()) t->SetColor(c);
}

// Reads the colour afresh on each call, so a change of red, green or blue made elsewhere during a
// fade is kept.
void TransitionManager::TextTarget::SetAlpha(float alpha) const {
    Color c = GetColor();
    c.a = alpha;
    SetColor(c);
}

void TransitionManager::StartTextAlpha(TextTarget txt, float delaySecs, float durationSecs, const FloatCurve& curveToUse) {
    // Must come before the slot is overwritten, or the old routine could no longer be stopped. The
    // old text stays at the alpha it had reached.
    if (_instance && _crtnChangeTxtAlpha) _instance->StopRoutine(_crtnChangeTxtAlpha);
    // The routine waits at least one frame before it can end, so it cannot clear the slot before
    // this assignment fills it.
    _crtnChangeTxtAlpha = Run(crtn_ChangeTextAlpha(txt, delaySecs, durationSecs, curveToUse), "ChangeTextAlpha");
}

void TransitionManager::ChangeTextAlpha(Platform::Text& txt, float delaySecs, float durationSecs, const FloatCurve& curveToUse) {
    StartTextAlpha(TextTarget{txt, {}}, delaySecs, durationSecs, curveToUse);
}

void TransitionManager::ChangeTextAlpha(Platform::WorldText& txt, float delaySecs, float durationSecs,
                                        const FloatCurve& curveToUse) {
    StartTextAlpha(TextTarget{{}, txt}, delaySecs, durationSecs, curveToUse);
}

void TransitionManager::MoveY(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorMove,
                              const FloatCurve& curveToUse) {
    Run(crtn_MoveY(tsfm, delaySecs, durationSecs, factorMove, curveToUse), "MoveY");
}

void TransitionManager::ChangeScale(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorScale,
                                    const FloatCurve& curveToUse) {
    Run(crtn_Scale(tsfm, delaySecs, durationSecs, factorScale, curveToUse), "ChangeScale");
}

// ---- Routines ------------------------------------------------------------------------------
// Each waits its delay (WaitSeconds always lasts at least until the next frame), steps while its
// time runs, then applies its end value, if it has one.

Routine TransitionManager::crtn_ChangeAlpha(Ref<BaseSprite> sprite, float alphaStart, float alphaEnd, float delaySecs,
                                            float durationSecs, FloatCurve curveToUse) {
    co_await WaitSeconds(delaySecs);
    // Taken after the wait, so the delay does not use up part of the duration.
    const double start = Now();
    while (Running(start, durationSecs)) {
        // Looked up on every pass, since the sprite may be destroyed between two frames.
        BaseSprite* target = sprite.Get();
        if (!target) co_return;
        target->SetAlpha(Platform::Mathf::Lerp(alphaStart, alphaEnd, curveToUse.Evaluate(Progress(start, durationSecs))));
        co_await NextFrame();
    }
    // The loop stops short of progress 1: with a duration of 1 s and frames of 0.3 s it steps at
    // 0, 0.3, 0.6 and 0.9. This last step uses the curve's value at 1, so alphaEnd is reached only
    // if the curve ends there at 1.
    if (BaseSprite* target = sprite.Get()) target->SetAlpha(Platform::Mathf::Lerp(alphaStart, alphaEnd, curveToUse.Evaluate(1)));
}

Routine TransitionManager::crtn_ChangeColor(Ref<Platform::SpriteRenderer> spriteRenderer, Color colStart, Color colorEnd,
                                            float delaySecs, float durationSecs, FloatCurve curveToUse) {
    co_await WaitSeconds(delaySecs);
    const double start = Now();
    while (Running(start, durationSecs)) {
        Platform::SpriteRenderer* target = spriteRenderer.Get();
        if (!target) co_return;
        target->SetColor(LerpColor(colStart, colorEnd, curveToUse.Evaluate(Progress(start, durationSecs))));
        co_await NextFrame();
    }
    // The curve decides the final colour too: one that returns to 0 leaves the sprite at colStart.
    if (Platform::SpriteRenderer* target = spriteRenderer.Get())
        target->SetColor(LerpColor(colStart, colorEnd, curveToUse.Evaluate(1)));
}

Routine TransitionManager::crtn_ChangeTextColor(Ref<Platform::Text> txt, Color colStart, Color colorEnd, float delaySecs,
                                                float durationSecs, FloatCurve curveToUse) {
    // Not a coroutine itself: it only wraps the handle and returns the routine that both kinds of
    // text share.
    return TextColorSteps(TextTarget{txt, {}}, colStart, colorEnd, delaySecs, durationSecs, std::move(curveToUse));
}

Routine TransitionManager::crtn_ChangeTextColor(Ref<Platform::WorldText> txt, Color colStart, Color colorEnd, float delaySecs,
                                                float durationSecs, FloatCurve curveToUse) {
    return TextColorSteps(TextTarget{{}, txt}, colStart, colorEnd, delaySecs, durationSecs, std::move(curveToUse));
}

Routine TransitionManager::TextColorSteps(TextTarget txt, Color colStart, Color colorEnd, float delaySecs, float durationSecs,
                                          FloatCurve curveToUse) {
    co_await WaitSeconds(delaySecs);
    const double start = Now();
    while (Running(start, durationSecs)) {
        if (!txt.Alive()) co_return;
        txt.SetColor(LerpColor(colStart, colorEnd, curveToUse.Evaluate(Progress(start, durationSecs))));
        co_await NextFrame();
    }
    // Unlike the sprite version, this sets colorEnd whatever the curve gives at 1.
    if (txt.Alive()) txt.SetColor(colorEnd);
}

// The curve's value is the alpha itself, not a blend between two ends: a curve at 0.25 gives an
// alpha of 0.25.
Routine TransitionManager::crtn_ChangeTextAlpha(TextTarget txt, float delaySecs, float durationSecs, FloatCurve curveToUse) {
    co_await WaitSeconds(delaySecs);
    const double start = Now();
    // A destroyed text leaves the loop instead of returning, so that the slot below is still
    // cleared.
    while (Running(start, durationSecs) && txt.Alive()) {
        txt.SetAlpha(curveToUse.Evaluate(Progress(start, durationSecs)));
        co_await NextFrame();
    }
    if (txt.Alive()) txt.SetAlpha(curveToUse.Evaluate(1));
    // A routine stopped by StartTextAlpha does not get here, so it cannot erase the handle of its
    // successor.
    _crtnChangeTxtAlpha = {};
}

Routine TransitionManager::crtn_setImageAlpha(Ref<Platform::Image> img, float delaySecs, float durationSecs,
                                              FloatCurve curveToUse) {
    Platform::Image* image = img.Get();
    if (!image) co_return;
    // Read once and used as the base of every step, so the scaling does not build up from frame to
    // frame. The image's own alpha is replaced by 1, and colour changes made elsewhere meanwhile
    // are overwritten.
    Color opaque = image->GetColor();
    opaque.a = 1;
    // Applied before the delay, so the image already shows the curve's first value while it waits.
    image->SetColor(Scaled(opaque, curveToUse.Evaluate(0)));
    co_await WaitSeconds(delaySecs);
    const double start = Now();
    while (Running(start, durationSecs)) {
        image = img.Get();
        if (!image) co_return;
        image->SetColor(Scaled(opaque, curveToUse.Evaluate(Progress(start, durationSecs))));
        co_await NextFrame();
    }
    if ((image = img.Get())) image->SetColor(Scaled(opaque, curveToUse.Evaluate(1)));
}

Routine TransitionManager::crtn_MoveY(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorMove,
                                      FloatCurve curveToUse) {
    // The reference becomes a handle here, before any waiting; a coroutine that kept the reference
    // could outlive the transform.
    return MoveYSteps(Ref<Platform::SceneObject>(tsfm.Object()), delaySecs, durationSecs, factorMove, std::move(curveToUse));
}

Routine TransitionManager::crtn_Scale(Platform::Transform& tsfm, float delaySecs, float durationSecs, float factorScale,
                                      FloatCurve curveToUse) {
    return ScaleSteps(Ref<Platform::SceneObject>(tsfm.Object()), delaySecs, durationSecs, factorScale, std::move(curveToUse));
}

// No end step: the last frame's offset stays, slightly short of the full move.
Routine TransitionManager::MoveYSteps(Ref<Platform::SceneObject> holder, float delaySecs, float durationSecs, float factorMove,
                                      FloatCurve curveToUse) {
    // A zero delay skips the wait, which would otherwise cost at least a frame.
    if (delaySecs > 0) co_await WaitSeconds(delaySecs);
    Platform::SceneObject* object = holder.Get();
    if (!object) co_return;
    // Read after the delay, so a move made while waiting is kept as the starting point.
    const Platform::Vec3 origin = object->Tf().LocalPosition();
    const double start = Now();
    while (Running(start, durationSecs)) {
        object = holder.Get();
        if (!object) co_return;
        // The offset is added to the origin and not to the current position, so steps do not
        // accumulate: with factorMove 2 and a curve value of 0.25, Y is the origin plus 0.5. Moves
        // made elsewhere during the run are overwritten.
        object->Tf().SetLocalPosition(origin +
                                      Platform::Vec3(0, factorMove * curveToUse.Evaluate(Progress(start, durationSecs)), 0));
        co_await NextFrame();
    }
}

// Only the Y axis grows; no end step, as for MoveY.
Routine TransitionManager::ScaleSteps(Ref<Platform::SceneObject> holder, float delaySecs, float durationSecs, float factorScale,
                                      FloatCurve curveToUse) {
    co_await WaitSeconds(delaySecs);
    Platform::SceneObject* object = holder.Get();
    if (!object) co_return;
    const Platform::Vec3 origin = object->Tf().LocalScale();
    const double start = Now();
    while (Running(start, durationSecs)) {
        object = holder.Get();
        if (!object) co_return;
        // The growth is added, not multiplied: a Y scale of 2 with factorScale 0.5 reaches 2.5
        // where the curve gives 1.
        object->Tf().SetLocalScale(origin +
                                   Platform::Vec3(0, factorScale * curveToUse.Evaluate(Progress(start, durationSecs)), 0));
        co_await NextFrame();
    }
}

}  // namespace Core
