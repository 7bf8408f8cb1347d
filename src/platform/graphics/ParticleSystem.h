#pragma once
// A CPU particle simulation drawn as camera-facing quads. The public fields are the authored
// settings; the clock advances with the scaled frame time, so a time scale of 0 freezes it.
//
// Playing means emitting (by rate and bursts) until stopped or, when not looping, until the
// duration has passed. A system is alive while it emits or still has particles: stopping ends
// the emission and lets the emitted particles finish.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/animation/FloatCurve.h"
#include "platform/animation/Gradient.h"
#include "platform/graphics/Particle.h"
#include "platform/graphics/Renderer.h"
#include "platform/random/SeededRandom.h"

namespace Platform {

enum class ParticleSpace {
    Local,  // particles move with the system's object
    World,  // particles stay where they were emitted
};

enum class ParticleShape {
    Sphere,  // from anywhere inside the radius, outwards
    Cone,    // from a disc of the radius, along the object's forward, spread up to the angle
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public ListedRenderer<ParticleSystem> {
public:
    static constexpr float kGravity = 9.81f;

    // Main settings.
    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;  // restarts, cleared, each time the object becomes active
    FloatRange startLifetime{5};
    FloatRange startSpeed{5};
    FloatRange startSize{1};
    Color startColor = Color::White();
    float gravityModifier = 0;  // multiples of the world's gravity, downwards
    ParticleSpace simulationSpace = ParticleSpace::Local;
    int maxParticles = 1000;
    // Emission.
    float rateOverTime = 10;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // Shape.
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 1;
    float shapeAngle = 25;  // degrees, cone only
    // Over lifetime (age 0..1): multiplies the start colour and the start size.
    std::optional<Gradient> colorOverLifetime;
    std::optional<FloatCurve> sizeOverLifetime;

    ParticleSystem();
    explicit ParticleSystem(uint64_t seed) : _random(seed) {}

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits at once, playing or not, up to the maximum.
    void Emit(int count);
    bool IsAlive(bool withChildren = true) const;
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    bool IsStopped() const { return !_playing && _particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float Time() const { return _time; }

    // Copies the live particles into `buffer` (growing it when too small, never shrinking it) and
    // returns their count.
    int GetParticles(std::vector<Particle>& buffer) const;
    // The live particles become the first `count` of `buffer` (at most the maximum); particles
    // with no lifetime left are dropped.
    void SetParticles(const std::vector<Particle>& buffer, int count);
    const std::vector<Particle>& Particles() const { return _particles; }

    // Advances the simulation; the engine does this every frame with the scaled frame time.
    void Simulate(float delta);

    // Where the particles are drawn: their positions in world space.
    Vec3 WorldPosition(const Particle& p) const;
    Bounds WorldBounds() const override;

protected:
    void OnActivate() override;
    void OnFrame() override;
    std::string_view DefaultShader() const override { return Material::kParticle; }

private:
    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void EmitOne();
    void EmitBursts(float from, float to, bool inclusiveEnd);
    float Draw(FloatRange r);
    void Age(Particle& p) const;

    std::vector<Particle> _particles;
    SeededRandom _random;
    float _time = 0;
    float _rateCarry = 0;
    bool _playing = false;
    bool _emitting = false;
};

}  // namespace Platform
