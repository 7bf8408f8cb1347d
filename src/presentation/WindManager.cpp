/*
 * Prepares the wind's working data: one noise generator for strength, one for direction, and a
 * particle buffer sized to the wind particle system.
 */
#include "presentation/WindManager.h"

#include "platform/graphics/ParticleSystem.h"
#include "platform/log/Log.h"
#include "utils/Tools.h"

namespace Core {

void WindManager::Init(ICoreGame* game_) {
    _game = game_;
    _noiseWindStrenght = std::make_unique<Noise>();
    _noiseWindStrenght->addChannel(
        Channel(kChannelStrength, Algorithm::Turbulence3d, 5, NoiseStyle::Linear, 0, 1, Edge::Smooth, 0.5f));
    _noiseWind = std::make_unique<Noise>();
    _noiseWind->addChannel(Channel(kChannelDirection, Algorithm::Perlin3d, 1, NoiseStyle::Linear, -1, 1, Edge::Smooth, 0.5f));
    if (Platform::ParticleSystem* ps = PartSystemWind.Get()) {
        // A negative maximum counts as 0; cast directly to size_t it would become a huge size.
        _particles.assign(static_cast<size_t>(ps->maxParticles > 0 ? ps->maxParticles : 0), Platform::Particle{});
    } else {
        // The noise generators stay usable; only the particle buffer is left empty.
        _particles.clear();
        Platform::Log::Error("[WindManager] Init without a wind particle system at: " + Tools::GetPath(Object()));
    }
}

}  // namespace Core
