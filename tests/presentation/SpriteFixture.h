#pragma once
// A loaded core scene with a sprite of pieces (a front, a back, a world text and a particle
// system, each on a child object of its own), for the sprite and transition tests.
#include "frame/support/CoreSceneFixture.h"
#include "platform/animation/FloatCurve.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/WorldText.h"
#include "presentation/BaseSprite.h"
#include "presentation/TransitionManager.h"

namespace Core::Testing {

class SpriteFixture : public CoreSceneFixture {
protected:
    void SetUp() override;

    // A sprite at the origin; the front piece is half-transparent red, the back opaque green, the
    // text opaque blue.
    template <class SpriteT = BaseSprite>
    SpriteT& MakeSprite() {
        Platform::SceneObject& root = Platform::SceneObject::Create("Sprite");
        SpriteT& sprite = root.AddComponent<SpriteT>();
        AddPieces(sprite);
        return sprite;
    }

    static Platform::FloatCurve Linear() { return Platform::FloatCurve::Linear(0, 0, 1, 1); }

private:
    static void AddPieces(BaseSprite& sprite);
};

}  // namespace Core::Testing
