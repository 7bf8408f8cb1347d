#pragma once
// The wind's groundwork: a noise source for its strength, one for its direction, and a particle
// buffer the size of the wind particle system. Nothing moves with it yet: it does no work per
// frame, and nothing in the frame calls Init (a scene that wants the wind does).
#include <memory>
#include <vector>

#include "platform/graphics/Particle.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "utils/noise/Noise.h"

namespace Platform {
class ParticleSystem;
}  // namespace Platform

namespace Core {

class ICoreGame;

class WindManager : public Platform::Component {
public:
    static constexpr const char* kChannelStrength = "WindStrenght";
    static constexpr const char* kChannelDirection = "Wind";

    int WindGridSize = 0;
    float WindFactorPlayer = 0;
    float WindFactorEnemies = 0;
    float WindScale = 0;
    Platform::Ref<Platform::ParticleSystem> PartSystemWind;

    // Keeps the game, builds the two clock-seeded noise sources and sizes the particle buffer.
    void Init(ICoreGame* game_);
    void OnTravelAndLoadingDone() {}
    void DoUpdate() {}

    // Null before Init.
    const Noise* NoiseWindStrength() const { return _noiseWindStrenght.get(); }
    const Noise* NoiseWind() const { return _noiseWind.get(); }
    const std::vector<Platform::Particle>& Particles() const { return _particles; }
    ICoreGame* Game() const { return _game; }
    Platform::Vec3 OffsetWindY() const { return _offsetWindY; }

private:
    ICoreGame* _game = nullptr;
    std::unique_ptr<Noise> _noiseWindStrenght;
    std::unique_ptr<Noise> _noiseWind;
    // Set at construction; nothing reads it until the wind blows.
    Platform::Vec3 _offsetWindY{0, 3000, 0};
    std::vector<Platform::Particle> _particles;
};

}  // namespace Core
