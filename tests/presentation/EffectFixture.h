#pragma once
// The core scene loaded with authored effects: a burst of sparks that plays a sound, a flying world
// text, and a burst that must be given its stop. Sounds are mixed into a capture device.
#include "presentation/EffectText3D.h"
#include "presentation/Pool.h"
#include "presentation/SoundFixture.h"
#include "presentation/SpecialEffect.h"
#include "presentation/SpecialEffectManager.h"

namespace Core::Testing {

class EffectFixture : public SoundFixture {
protected:
    static constexpr float kSparkLifetime = 0.2f;
    static constexpr EffectType kSpark = EffectType::GetCoin;
    static constexpr EffectType kText = EffectType::FlyingText3D;
    static constexpr EffectType kManual = EffectType::Blink;  // not auto-destroyed, no authored times
    static constexpr EffectType kNoTemplate = EffectType::Death;

    void SetUp() override;
    // Gives `kind` a template and `copies` copies before the scene loads.
    void Author(EffectType kind, Platform::Template t, int copies);
    SpecialEffectManager& Fx() { return *core->EffectManager; }
    Pool& PoolOf(EffectType kind) { return *Data().GetSFXInfos(kind).pool.Get(); }
    // Frames of the engine's 60 steps a second, and one more.
    void RunSecs(float secs);
    // A sound of `secs` seconds for the sparks' sound kind.
    void AuthorLongSound(float secs);

    static Platform::Template Sparks(Platform::ParticleSpace space = Platform::ParticleSpace::Local);
    static Platform::Template Text();
    static Platform::Template Manual();
    static constexpr SoundRef kSparkSound = SoundRef::Core_Buy;
};

}  // namespace Core::Testing
