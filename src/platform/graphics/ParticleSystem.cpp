/*
 * Advances particles by a time step and releases new ones by rate, by burst or on request, each
 * passing through EmitOne and its limit. Simulate ages and moves the existing particles first,
 * then emits, and lets the system go idle once emission has ended and nothing is left. _emitting
 * says whether the clock releases particles; _playing also covers the wait for the last ones to
 * die. OnFrame drives the steps while either the flag or a particle calls for it.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {
// Effects draw from a generator of their own, so they never shift the game's random sequence.
uint64_t NextSeed() {
    static uint64_t counter = 0x5eed;
    return SeededRandom::SplitMix64(counter);
}
}  // namespace

ParticleSystem::ParticleSystem() : _random(NextSeed()) {}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    // This system first, then the ones below it, active or not (as the pieces of one effect).
    return Object().GetAllInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // A system in full play keeps its clock, so repeated calls don't restart it. One that was
        // stopped but still has particles starts a new cycle and keeps them.
        if (s->_playing && s->_emitting) continue;
        s->_playing = true;
        s->_emitting = true;
        s->_time = 0;
        s->_rateCarry = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->_emitting = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s->_particles.clear();
        // Stays true while particles remain; Simulate turns it off when the last one dies.
        s->_playing = !s->_particles.empty();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        s->_particles.clear();
        if (!s->_emitting) s->_playing = false;
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* s : Family(withChildren))
        if (s->_emitting || !s->_particles.empty()) return true;
    return false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    if (buffer.size() < _particles.size()) buffer.resize(_particles.size());
    // Entries beyond the returned count keep whatever the buffer held before.
    std::copy(_particles.begin(), _particles.end(), buffer.begin());
    return static_cast<int>(_particles.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
    // A negative count or maximum becomes 0 before the cast to size_t, which would otherwise turn
    // it into a huge number.
    const size_t n =
        std::min({static_cast<size_t>(std::max(count, 0)), buffer.size(), static_cast<size_t>(std::max(maxParticles, 0))});
    _particles.clear();
    for (size_t i = 0; i < n; ++i)
        if (buffer[i].remainingLifetime > 0) _particles.push_back(buffer[i]);
}

float ParticleSystem::Draw(FloatRange r) {
    // A constant range takes nothing from the generator, so it doesn't shift the draws that
    // follow.
    if (r.min == r.max) return r.min;
    return r.min + (r.max - r.min) * static_cast<float>(_random.NextDouble());
}

void ParticleSystem::EmitOne() {
    // At the maximum the particle is dropped, not postponed: the rate carry has already been spent
    // on it.
    if (static_cast<int>(_particles.size()) >= maxParticles) return;
    Vec3 pos, dir;
    if (shape == ParticleShape::Sphere) {
        // Rejection keeps the points uniform inside the ball.
        Vec3 u;
        do {
            u = {Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};
        } while (u.SqrLength() > 1);
        pos = u * shapeRadius;
        dir = u.SqrLength() > 1e-8f ? u.Normalized() : Vec3::Up();
    } else {
        const float a = Draw({0, 2 * Mathf::Pi});
        // Area grows with the square of the radius, so the root spreads points evenly over the
        // disc: a draw of 0.25 gives r = 0.5, the circle holding a quarter of the area.
        const float r = std::sqrt(Draw({0, 1}));
        const Vec3 radial{std::cos(a), std::sin(a), 0};
        pos = radial * (r * shapeRadius);
        // Particles from the rim lean out by the full angle, those from the centre go straight.
        const float lean = shapeAngle * Mathf::Deg2Rad * (shapeRadius > 0 ? r : Draw({0, 1}));
        dir = (Vec3::Forward() * std::cos(lean) + radial * std::sin(lean)).Normalized();
    }
    if (simulationSpace == ParticleSpace::World) {
        const Transform& tf = Tf();
        pos = tf.TransformPoint(pos);
        dir = tf.TransformDirection(dir);
    }
    Particle p;
    p.position = pos;
    p.velocity = dir * Draw(startSpeed);
    p.startColor = startColor;
    p.startSize = Draw(startSize);
    // The floor lets a particle with no authored lifetime start at age 0; Age01 reports 1 for a
    // zero lifetime.
    p.startLifetime = std::max(Draw(startLifetime), 1e-4f);
    p.remainingLifetime = p.startLifetime;
    // Emission follows the ageing pass in Simulate, so the first colour and size must be set here.
    Age(p);
    _particles.push_back(p);
}

void ParticleSystem::Age(Particle& p) const {
    const float age = p.Age01();
    p.color = p.startColor;
    if (colorOverLifetime) {
        const Color k = colorOverLifetime->Evaluate(age);
        p.color = {p.color.r * k.r, p.color.g * k.g, p.color.b * k.b, p.color.a * k.a};
    }
    p.size = p.startSize * (sizeOverLifetime ? sizeOverLifetime->Evaluate(age) : 1.0f);
}

void ParticleSystem::EmitBursts(float from, float to, bool inclusiveEnd) {
    // The end is normally left out: a burst exactly at `to` fires in the next step, whose `from`
    // is that time, and so never twice.
    for (const ParticleBurst& b : bursts)
        if (b.time >= from && (b.time < to || (inclusiveEnd && b.time <= to))) Emit(b.count);
}

void ParticleSystem::Simulate(float delta) {
    if (delta < 0) delta = 0;
    if (!_particles.empty()) {
        Vec3 g{0, -kGravity * gravityModifier, 0};
        // Local particles store velocity along the object's axes, so world-down has to be turned
        // into them.
        if (simulationSpace == ParticleSpace::Local) g = Tf().InverseTransformDirection(g);
        for (Particle& p : _particles) {
            p.remainingLifetime -= delta;
            p.velocity += g * delta;
            p.position += p.velocity * delta;
            Age(p);
        }
        std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0; });
    }
    if (_emitting) {
        const float from = _time;
        _time += delta;
        // The fraction carries over between steps: at 10 per second and steps of 0.016 s each adds
        // 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        _rateCarry += rateOverTime * delta;
        const int byRate = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(byRate);
        Emit(byRate);
        // With a duration of zero or less there is no cycle end, and the fmod below never divides
        // by zero.
        if (duration <= 0 || _time < duration) {
            EmitBursts(from, _time, false);
        } else if (looping) {
            EmitBursts(from, duration, false);
            // With a duration of 5, a step of 0.3 from 4.9 reaches 5.2: bursts in 4.9 to 5 fire,
            // the clock wraps to 0.2, then those from 0 to 0.2 fire.
            _time = std::fmod(_time - duration, duration);
            EmitBursts(0, _time, false);
        } else {
            // No later step follows, so a burst set exactly at the duration has to fire now.
            EmitBursts(from, duration, true);
            _time = duration;
            _emitting = false;
        }
    }
    if (!_emitting && _particles.empty()) _playing = false;
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == ParticleSpace::World ? p.position : Tf().TransformPoint(p.position);
}

Bounds ParticleSystem::WorldBounds() const {
    const Vec3 o = Tf().Position();
    Bounds b{o, o};
    for (const Particle& p : _particles) {
        const Vec3 w = WorldPosition(p);
        const float h = p.size * 0.5f;
        b.Encapsulate(Bounds::Around(w, {h, h, h}));
    }
    return b;
}

void ParticleSystem::OnActivate() {
    ListedRenderer::OnActivate();
    if (playOnAwake) {
        _particles.clear();
        // Play skips a system that is already emitting, so both flags must drop first for the
        // clock to restart.
        _playing = _emitting = false;
        Play(false);
    }
}

void ParticleSystem::OnFrame() {
    // Emit can add particles to a stopped system without setting _playing; they still need to move
    // and die.
    if (_playing || !_particles.empty()) Simulate(Time::frameDelta());
}

}  // namespace Platform
