/*
 * Builds the animator controller of the canvas and connects its animated properties to the real
 * panels. Controller() makes one layer per panel, a small state machine that fades the panel in
 * and out on the layer's own parameters. The clips write to property names such as "play.alpha",
 * and Bind() registers a function under the same names, so the spelling in Fade() and BindPanel()
 * has to match. Where a fade-out carries an end event, the receiver of that event, not the clip,
 * switches the panel off.
 */
#include "ui/CanvasAnimation.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiGroup.h"
#include "ui/CanvasManager.h"

namespace Core::CanvasAnimation {
namespace {

using namespace Platform;

// Ids 0 to 3 each get a state of their own, so this has to grow together with
// CanvasManager::TutoType.
constexpr int kTutoTypes = 4;  // Sling, Tap, SwipeSide, SwipeAround

// A clip that fades `panel` in or out: "<panel>.active", "<panel>.alpha", "<panel>.interactable".
std::shared_ptr<const AnimationClip> Fade(const std::string& panel, bool in, const char* endEvent) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = panel + (in ? "In" : "Out");
    clip->length = kFadeSeconds;
    // Only the fade-in writes "active". A panel whose fade-out has no end event, such as the
    // header, stays active at alpha 0 and takes no input.
    if (in) clip->tracks.push_back({panel + ".active", FloatCurve::Constant(0, kFadeSeconds, 1)});
    clip->tracks.push_back({panel + ".alpha", FloatCurve::EaseInOut(0, in ? 0.0f : 1.0f, kFadeSeconds, in ? 1.0f : 0.0f)});
    // Out of reach as soon as it starts leaving.
    clip->tracks.push_back({panel + ".interactable", FloatCurve::Constant(0, kFadeSeconds, in ? 1.0f : 0.0f)});
    if (endEvent) clip->events.push_back({.time = kFadeSeconds, .function = endEvent});
    return clip;
}

TransitionCondition On(const char* param) { return {param, ConditionMode::If, 0}; }
TransitionCondition Off(const char* param) { return {param, ConditionMode::IfNot, 0}; }

// Hidden → In while the parameter is on, In → Out when it turns off, Out → Hidden once faded.
AnimatorLayer PanelLayer(const std::string& panel, const char* param, const char* hideEvent) {
    const std::string hidden = panel + "Hidden", in = panel + "In", out = panel + "Out";
    AnimatorLayer layer;
    layer.name = panel;
    layer.defaultState = hidden;
    layer.states = {{hidden, nullptr}, {in, Fade(panel, true, nullptr)}, {out, Fade(panel, false, hideEvent)}};
    // The last transition has no condition and waits for the end of the Out clip. If the parameter
    // comes back on before that, the panel returns to In instead of going through Hidden.
    layer.transitions = {
        {hidden, in, {On(param)}},
        {in, out, {Off(param)}},
        {out, in, {On(param)}},
        {out, hidden, {}, true, 1},
    };
    return layer;
}

// One "in" state per tutorial type, chosen by "ShowTutoID"; any of them fades out alike.
AnimatorLayer TutoLayer() {
    const std::string panel = "tuto";
    AnimatorLayer layer;
    layer.name = panel;
    layer.defaultState = "tutoHidden";
    layer.states = {{"tutoHidden", nullptr}, {"tutoOut", Fade(panel, false, CanvasManager::kEventHideTuto)}};
    for (int id = 0; id < kTutoTypes; ++id) {
        // Fade() returns a shared const clip, so it is copied before the extra track is added.
        // Type 2 gives the state "tutoIn2", whose clip writes 2 to "tuto.variant".
        auto clip = std::make_shared<AnimationClip>(*Fade(panel, true, nullptr));
        clip->tracks.push_back({"tuto.variant", FloatCurve::Constant(0, kFadeSeconds, static_cast<float>(id))});
        const std::string name = "tutoIn" + std::to_string(id);
        layer.states.push_back({name, clip});
        // From any state, the shown hint follows the type.
        layer.transitions.push_back({"",
                                     name,
                                     {On(CanvasManager::kParamShowTuto),
                                      {CanvasManager::kParamShowTutoID, ConditionMode::Equals, static_cast<float>(id)}}});
        layer.transitions.push_back({name, "tutoOut", {Off(CanvasManager::kParamShowTuto)}});
    }
    layer.transitions.push_back({"tutoOut", "tutoHidden", {}, true, 1});
    return layer;
}

void BindPanel(Animator& animator, const std::string& panel, SceneObject* object) {
    if (!object) return;
    // The bound functions keep references and look them up on each call, so they do nothing once
    // the panel or its group is gone.
    const Ref<SceneObject> target(object);
    const Ref<UiGroup> group(object->Get<UiGroup>());
    animator.Bindings().Bind(panel + ".active", [target](float v) {
        SceneObject* o = target.Get();
        // A track carries a float, so a value above 0.5 counts as on. SetActive runs only when the
        // state really changes.
        if (o && o->IsActiveSelf() != (v > 0.5f)) o->SetActive(v > 0.5f);
    });
    animator.Bindings().Bind(panel + ".alpha", [group](float v) {
        if (UiGroup* g = group.Get()) g->SetAlpha(v);
    });
    animator.Bindings().Bind(panel + ".interactable", [group](float v) {
        if (UiGroup* g = group.Get()) g->SetInteractable(v > 0.5f);
    });
}

}  // namespace

std::shared_ptr<const AnimatorController> Controller() {
    auto controller = std::make_shared<AnimatorController>();
    // The booleans start off, so each layer rests in its hidden state. The tutorial type starts at
    // -1, which equals none of the ids 0 to 3 and so selects no hint.
    controller->parameters = {
        {CanvasManager::kParamShowScreenPlay, AnimatorParameterType::Bool, 0},
        {CanvasManager::kParamShowHeader, AnimatorParameterType::Bool, 0},
        {CanvasManager::kParamShowScreenEnd, AnimatorParameterType::Bool, 0},
        {CanvasManager::kParamShowTuto, AnimatorParameterType::Bool, 0},
        {CanvasManager::kParamShowTutoID, AnimatorParameterType::Int, static_cast<float>(CanvasManager::TutoType::Disabled)},
    };
    controller->layers = {
        PanelLayer("play", CanvasManager::kParamShowScreenPlay, CanvasManager::kEventHidePlay),
        PanelLayer("header", CanvasManager::kParamShowHeader, nullptr),
        PanelLayer("end", CanvasManager::kParamShowScreenEnd, CanvasManager::kEventHideEnd),
        TutoLayer(),
    };
    return controller;
}

void Bind(Animator& animator, const Panels& panels) {
    BindPanel(animator, "play", panels.play);
    BindPanel(animator, "header", panels.header);
    BindPanel(animator, "end", panels.end);
    BindPanel(animator, "tuto", panels.tuto);
    // The four panels are bound by now, so absent hints cost only the choice of variant.
    if (!panels.tutoHints) return;
    const Ref<SceneObject> hints(panels.tutoHints);
    animator.Bindings().Bind("tuto.variant", [hints](float v) {
        SceneObject* h = hints.Get();
        if (!h) return;
        // Rounded back to a child index: 2 leaves child 2 on and switches the others off.
        const int shown = static_cast<int>(std::lround(v));
        for (int i = 0; i < h->Tf().ChildCount(); ++i) {
            SceneObject& hint = h->Tf().GetChild(i)->Object();
            if (hint.IsActiveSelf() != (i == shown)) hint.SetActive(i == shown);
        }
    });
}

}  // namespace Core::CanvasAnimation
