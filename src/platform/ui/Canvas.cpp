/*
 * Fits a root canvas to the screen and keeps it there. The scaler setters, creation, activation
 * and the late frame end in Refresh, which compares the screen and scale with the pair it last
 * applied and re-places the transform when something differs. Area reads that applied pair, so
 * layout below works from the same numbers Refresh has just set. Active canvases sit in one static
 * list, from which ActiveRootCanvases takes the roots and sorts them.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Application.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

// Active canvases; hit testing and drawing start here instead of searching the scenes.
std::vector<Canvas*>& Listed() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
uint64_t& ActivationCounter() {
    static uint64_t counter = 0;
    return counter;
}

}  // namespace

void Canvas::SetScaleMode(CanvasScaleMode mode) {
    _mode = mode;
    Refresh();
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    // The floor of 1 keeps ComputeScale from dividing by zero or taking the logarithm of a
    // negative ratio.
    _reference = {std::max(resolution.x, 1.0f), std::max(resolution.y, 1.0f)};
    Refresh();
}

void Canvas::SetMatchWidthOrHeight(float match) {
    _match = Mathf::Clamp01(match);
    Refresh();
}

void Canvas::SetConstantScaleFactor(float scale) {
    _constantScale = scale > 0 ? scale : 1.0f;
    Refresh();
}

float Canvas::ComputeScale(Vec2 screen) const {
    if (_mode == CanvasScaleMode::ConstantPixelSize) return _constantScale;
    if (screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blending in log space keeps the result symmetric: a screen twice as wide and half as tall as
    // the reference scales by 1 at a match of 0.5.
    const float logW = std::log2(screen.x / _reference.x);
    const float logH = std::log2(screen.y / _reference.y);
    // With the 1080 by 1920 reference, a 2160 by 1920 screen gives logs of 1 and 0: a match of 0
    // scales by 2, a match of 1 by 1, and 0.5 by about 1.41.
    return std::exp2(Mathf::LerpUnclamped(logW, logH, _match));
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) {
        const Transform* parent = Tf().Parent();
        // A nested canvas ignores its own scaler settings and climbs until a root answers.
        if (const Canvas* above = parent->Object().GetInParents<Canvas>(true)) return above->ScaleFactor();
    }
    return ComputeScale(ScreenSize());
}

Vec2 Canvas::ScreenSize() const {
    const Application& app = Application::Current();
    return {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
}

Vec2 Canvas::Size() const { return Area().Size(); }

UiArea Canvas::Area() const {
    // Until the first Refresh the applied scale is 0, so the values are worked out from the
    // current screen instead.
    const float s = _appliedScale > 0 ? _appliedScale : ComputeScale(ScreenSize());
    const Vec2 screen = _appliedScale > 0 ? _appliedScreen : ScreenSize();
    const Vec2 size = screen / s;
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

bool Canvas::IsRoot() const {
    const Transform* parent = Tf().Parent();
    return !parent || !parent->Object().GetInParents<Canvas>(true);
}

Canvas& Canvas::RootCanvas() {
    // The walk goes on past the first canvas found, so the topmost one wins.
    Canvas* root = this;
    for (Transform* t = Tf().Parent(); t; t = t->Parent())
        if (Canvas* c = t->Object().Get<Canvas>()) root = c;
    return *root;
}

void Canvas::Refresh() {
    // Layout below may call back into Refresh; the flag ends that recursion. Nested canvases are
    // placed by the layout of their root.
    if (_refreshing || !IsRoot()) return;
    const Vec2 screen = ScreenSize();
    const float s = ComputeScale(screen);
    const Vec3 centre{screen.x * 0.5f, screen.y * 0.5f, 0};
    const bool changed = screen != _appliedScreen || s != _appliedScale;
    // Position and rotation are compared too, so a root that was moved is put back even when the
    // screen stayed the same.
    if (!changed && Tf().Position() == centre && Tf().Rotation() == Quat::Identity()) return;

    _refreshing = true;
    Transform& tf = Tf();
    tf.SetPosition(centre);
    tf.SetRotation(Quat::Identity());
    Vec3 parentScale = tf.Parent() ? tf.Parent()->LossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    // Dividing by the parent's scale makes the world scale come out as s: with s at 2 under a
    // parent scaled by 4, the local scale is 0.5. A parent scale of 0 leaves the value undivided.
    tf.SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(1.0f, parentScale.z)});
    // This has to come before the layout below, which relies on Area and its stamp being up to
    // date.
    if (changed) {
        _appliedScreen = screen;
        _appliedScale = s;
        ++_stamp;
    }
    if (UiRect* own = Object().Get<UiRect>()) own->ForceUpdate();
    else UiRect::LayOutChildren(tf);
    _refreshing = false;
}

std::vector<Canvas*> Canvas::ActiveRootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : Listed())
        if (c->IsRoot()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
        return a->_activationSequence < b->_activationSequence;
    });
    return out;
}

void Canvas::OnCreate() {
    if (UiRect* own = Object().Get<UiRect>()) own->BindCanvas(this);
    Refresh();
}

void Canvas::OnActivate() {
    // Removing first keeps a single entry per canvas; the new sequence number then puts it last
    // among equals in sorting order.
    Unlist();
    _activationSequence = ++ActivationCounter();
    Listed().push_back(this);
    Refresh();
}

void Canvas::Unlist() { std::erase(Listed(), this); }

void Canvas::OnDeactivate() { Unlist(); }

// The list holds raw pointers, so a canvas must leave it before it is gone. Erasing one that is
// not listed does nothing.
void Canvas::OnDestroyed() { Unlist(); }

void Canvas::OnLateFrame() { Refresh(); }

}  // namespace Platform
