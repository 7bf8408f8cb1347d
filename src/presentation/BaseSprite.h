#pragma once
// A thing made of several 2D pieces (sprite renderers in front and behind, world texts, particle
// systems) handled as one object for colour, alpha, fades, sorting layer and visibility. The
// pieces' first colours and first visibility are remembered so that they can be given back.
#include <string>
#include <vector>

#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/math/Quat.h"
#include "platform/scene/Handle.h"
#include "presentation/BaseThing.h"

namespace Core {

class BaseSprite : public BaseThing {
public:
    std::vector<Platform::Ref<Platform::SpriteRenderer>> allSpriteRendererFront;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> allSpriteRendererBack;
    std::vector<Platform::Ref<Platform::WorldText>> allText;
    std::vector<Platform::Ref<Platform::ParticleSystem>> allParticleSystem;

    Platform::Quat Orientation() const;

    virtual void Clear();
    void Reset() override;
    void ResetColors();
    bool DoUpdate() override;
    // Every piece's colour = its first colour with its alpha times `newAlpha`; particles keep theirs.
    void SetAlpha(float newAlpha);
    void FadeIn(float durationSecs_);
    void FadeOut(float durationSecs_);
    void ChangeSortLayer(const std::string& newLayerName);
    void SetColor(Platform::Color newColor, bool saveAsInit = false);
    void SaveInitialColors(bool isForced = false);
    bool Show() override;
    bool IsVisible() const override { return _isVisible; }
    bool Hide(bool isNeedRememberAlreadyHidden_) override;
    void SaveInitialVisibility();

    bool HasSavedInitialColors() const { return _hasSavedInitialColors; }

protected:
    Platform::Ref<Platform::SpriteRenderer> _sprite;  // kept for authoring; no behaviour reads it
    bool _isVisible = true;
    Platform::Vec3 _projection{};
    float _norm = 0;
    int _addedBecauseFront = 0;
    int _addedBaseSortingOrder = 0;
    int _orderFromProj = 0;
    bool _hasSavedInitialSortingOrders = false;

    bool _hasSavedInitialColors = false;
    std::vector<Platform::Color> _allColorsFrontInit, _allColorsBackInit, _allColorsTextInit;
    std::vector<Platform::Color> _allColorsFront, _allColorsBack, _allColorsText;

    bool _hasSavedInitialVisibility = false;
    std::vector<bool> _allVisibilityFront, _allVisibilityBack, _allVisibilityText, _allVisibilityParticless;
};

}  // namespace Core
