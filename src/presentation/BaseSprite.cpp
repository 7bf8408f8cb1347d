/*
 * Applies colour, alpha, fade, sorting layer and visibility changes to all the pieces of a sprite,
 * skipping null ones. Colours and visibility each rest on a snapshot: SetAlpha scales the saved
 * colours into working copies and applies those, and Show gives back the active flags that Hide
 * recorded. Snapshots match pieces by index, so the piece lists must keep their order once one is
 * taken. Fades set the starting alpha here and leave the rest to TransitionManager.
 */
#include "presentation/BaseSprite.h"

#include "input/CurveManager.h"
#include "input/DefaultCurves.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "presentation/TransitionManager.h"

namespace Core {

using Platform::Color;
using Platform::Ref;

namespace {

template <class T>
std::vector<Color> ColorsOf(const std::vector<Ref<T>>& pieces) {
    // A null piece still gets an entry, white, so that index i means the same piece in both lists.
    std::vector<Color> out;
    out.reserve(pieces.size());
    for (const Ref<T>& piece : pieces) out.push_back(piece ? piece->GetColor() : Color::White());
    return out;
}

template <class T>
void Apply(const std::vector<Ref<T>>& pieces, const std::vector<Color>& colors) {
    // Stops at the shorter list: pieces added after the snapshot keep the colour they have.
    for (size_t i = 0; i < pieces.size() && i < colors.size(); ++i)
        if (T* piece = pieces[i].Get()) piece->SetColor(colors[i]);
}

template <class T>
void ApplyOne(const std::vector<Ref<T>>& pieces, Color color) {
    for (const Ref<T>& piece : pieces)
        if (T* p = piece.Get()) p->SetColor(color);
}

void WithAlphaTimes(const std::vector<Color>& initial, std::vector<Color>& working, float factor) {
    working.resize(initial.size());
    for (size_t i = 0; i < initial.size(); ++i) {
        // The whole initial colour is copied, not just its alpha, so a tint set after the snapshot
        // without being saved is lost at the next alpha change.
        working[i] = initial[i];
        working[i].a = initial[i].a * factor;
    }
}

template <class T>
std::vector<bool> ActiveFlags(const std::vector<Ref<T>>& pieces) {
    std::vector<bool> out;
    out.reserve(pieces.size());
    for (const Ref<T>& piece : pieces) out.push_back(piece && piece->Object().IsActiveSelf());
    return out;
}

template <class T>
void SetPiecesActive(const std::vector<Ref<T>>& pieces, bool active) {
    for (const Ref<T>& piece : pieces)
        if (T* p = piece.Get()) p->Object().SetActive(active);
}

template <class T>
void RestorePieces(const std::vector<Ref<T>>& pieces, const std::vector<bool>& flags) {
    // A piece with no recorded flag is switched off, unlike in Apply, where a piece with no saved
    // colour is left alone.
    for (size_t i = 0; i < pieces.size(); ++i)
        if (T* p = pieces[i].Get()) p->Object().SetActive(i < flags.size() && flags[i]);
}

// The framework's ease-in curve, or its default shape when no curve manager is loaded.
Platform::FloatCurve EaseInBasic() {
    if (CurveManager* curves = CurveManager::instance()) return curves->curveEaseInBasic;
    return DefaultCurves::EaseInBasic();
}

}  // namespace

Platform::Quat BaseSprite::Orientation() const { return Tf().Rotation(); }

void BaseSprite::Clear() { Platform::Destroy(Object()); }

void BaseSprite::Reset() {
    // For a thing with a culling sphere the base reset also calls the virtual Hide(true), which
    // lands in this class and may take the visibility snapshot.
    BaseThing::Reset();
    ResetColors();
    if (_hasSavedInitialColors) Apply(allText, _allColorsTextInit);
}

void BaseSprite::ResetColors() {
    // Without a snapshot there is nothing to give back. Texts are left out here; only Reset
    // restores their colours.
    if (!_hasSavedInitialColors) return;
    Apply(allSpriteRendererFront, _allColorsFrontInit);
    Apply(allSpriteRendererBack, _allColorsBackInit);
}

// Gives false while the sprite is hidden, even when the base update succeeded.
bool BaseSprite::DoUpdate() { return BaseThing::DoUpdate() && _isVisible; }

void BaseSprite::SaveInitialColors(bool isForced) {
    // The first snapshot wins unless forced. SetAlpha calls this every time, and re-reading the
    // pieces then would take already faded colours as the initial ones. A forced call does just
    // that: the current alpha becomes the new full alpha.
    if (_hasSavedInitialColors && !isForced) return;
    _allColorsFrontInit = ColorsOf(allSpriteRendererFront);
    _allColorsBackInit = ColorsOf(allSpriteRendererBack);
    _allColorsTextInit = ColorsOf(allText);
    _allColorsFront = _allColorsFrontInit;
    _allColorsBack = _allColorsBackInit;
    _allColorsText = _allColorsTextInit;
    _hasSavedInitialColors = true;
}

void BaseSprite::SetAlpha(float newAlpha) {
    SaveInitialColors();
    // From the first colours every time: two halvings give half, not a quarter.
    WithAlphaTimes(_allColorsFrontInit, _allColorsFront, newAlpha);
    WithAlphaTimes(_allColorsBackInit, _allColorsBack, newAlpha);
    WithAlphaTimes(_allColorsTextInit, _allColorsText, newAlpha);
    Apply(allSpriteRendererFront, _allColorsFront);
    Apply(allSpriteRendererBack, _allColorsBack);
    Apply(allText, _allColorsText);
}

void BaseSprite::FadeIn(float durationSecs_) {
    // Applied at once so the pieces do not show at their old alpha before the transition takes
    // over. It also makes sure the colour snapshot exists first.
    SetAlpha(0);
    TransitionManager::ChangeAlpha(*this, 0, 1, 0, durationSecs_, EaseInBasic());
}

void BaseSprite::FadeOut(float durationSecs_) {
    // Alpha 1 means the initial alpha, not opaque: a piece saved at 0.6 starts from 0.6. A
    // half-faded sprite jumps back to that before fading out.
    SetAlpha(1);
    TransitionManager::ChangeAlpha(*this, 1, 0, 0, durationSecs_, EaseInBasic());
}

void BaseSprite::ChangeSortLayer(const std::string& newLayerName) {
    for (auto* group : {&allSpriteRendererFront, &allSpriteRendererBack})
        for (const Ref<Platform::SpriteRenderer>& piece : *group)
            if (Platform::SpriteRenderer* r = piece.Get()) r->SetSortingLayerName(newLayerName);
}

void BaseSprite::SetColor(Color newColor, bool saveAsInit) {
    ApplyOne(allSpriteRendererFront, newColor);
    ApplyOne(allSpriteRendererBack, newColor);
    ApplyOne(allText, newColor);
    // Forced, because an earlier snapshot would otherwise stay and the next SetAlpha or
    // ResetColors would bring the old colours back.
    if (saveAsInit) SaveInitialColors(true);
}

void BaseSprite::SaveInitialVisibility() {
    // Taken once and not refreshed, so pieces switched on or off later do not change what Show
    // restores.
    if (_hasSavedInitialVisibility) return;
    _allVisibilityFront = ActiveFlags(allSpriteRendererFront);
    _allVisibilityBack = ActiveFlags(allSpriteRendererBack);
    _allVisibilityText = ActiveFlags(allText);
    _allVisibilityParticless.clear();
    // Particle systems are remembered by whether they emit, not by their active flag.
    for (const Ref<Platform::ParticleSystem>& piece : allParticleSystem)
        _allVisibilityParticless.push_back(piece && piece->IsEmitting());
    _hasSavedInitialVisibility = true;
}

bool BaseSprite::Hide(bool isNeedRememberAlreadyHidden_) {
    if (!_isVisible) return false;
    // Must come before the pieces are switched off, or every flag would be saved as false. If no
    // snapshot was ever taken, Show switches on all pieces, including those that were off before.
    if (isNeedRememberAlreadyHidden_) SaveInitialVisibility();
    SetPiecesActive(allSpriteRendererFront, false);
    SetPiecesActive(allSpriteRendererBack, false);
    SetPiecesActive(allText, false);
    for (const Ref<Platform::ParticleSystem>& piece : allParticleSystem) {
        if (Platform::ParticleSystem* p = piece.Get()) {
            p->Stop();
            p->Object().SetActive(false);
        }
    }
    _isVisible = false;
    return true;
}

bool BaseSprite::Show() {
    if (_isVisible) return false;
    // With a snapshot, a text that was inactive at that time stays inactive; the others come back.
    if (_hasSavedInitialVisibility) {
        RestorePieces(allSpriteRendererFront, _allVisibilityFront);
        RestorePieces(allSpriteRendererBack, _allVisibilityBack);
        RestorePieces(allText, _allVisibilityText);
    } else {
        SetPiecesActive(allSpriteRendererFront, true);
        SetPiecesActive(allSpriteRendererBack, true);
        SetPiecesActive(allText, true);
    }
    for (size_t i = 0; i < allParticleSystem.size(); ++i) {
        Platform::ParticleSystem* p = allParticleSystem[i].Get();
        if (!p) continue;
        // Without a snapshot every system plays. With one, a system beyond the end of the saved
        // list counts as not emitting.
        const bool emitting = !_hasSavedInitialVisibility || (i < _allVisibilityParticless.size() && _allVisibilityParticless[i]);
        if (emitting) {
            // Reverses the order used in Hide: the object is switched on before it plays, as there
            // it is stopped before being switched off.
            p->Object().SetActive(true);
            p->Play(true);
        } else {
            p->Stop();
            p->Object().SetActive(false);
        }
    }
    _isVisible = true;
    return true;
}

}  // namespace Core
