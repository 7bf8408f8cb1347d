/*
 * Defines the effects as templates, whose functions build the components on a fresh object for
 * each instance. Firework and GetCoin share one burst recipe and differ in colour, count, speed,
 * size and sound; the flying text has its own. Author places the three into the registry's effect
 * table, which must be loaded by then.
 */
#include "content/EffectTemplates.h"

#include "data/CoreData.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/SceneObject.h"
#include "presentation/EffectText3D.h"

namespace Content {
namespace {

using Platform::Color;
using Platform::FloatCurve;
using Platform::ParticleSystem;
using Platform::SceneObject;
using Platform::Template;

// A burst of `count` particles that falls back, returning to its pool once they are gone.
Template Burst(const char* name, Color color, int count, float speed, float size, Core::SoundRef sound) {
    // Created once per template and captured, so all instances of an effect share one material.
    const auto material = Platform::Material::Create(Platform::Material::kParticle, color);
    return Template(name, [material, count, speed, size, sound](SceneObject& root) {
        auto& fx = root.AddComponent<Core::SpecialEffect>();
        auto& ps = root.AddComponent<ParticleSystem>();
        // Does not start by itself; the effect component is given the system in particlesNow
        // below.
        ps.playOnAwake = false;
        ps.looping = false;
        ps.duration = 0.2f;
        ps.rateOverTime = 0;
        // All particles come out at time 0 and the steady rate is 0, so a maximum equal to count
        // is enough.
        ps.bursts = {{0, count}};
        ps.startLifetime = {0.5f, 0.8f};
        // Speed and size are upper limits with a random spread below them. The firework's speed of
        // 6 gives 3 to 6, and its size of 0.25 gives 0.15 to 0.25.
        ps.startSpeed = {speed * 0.5f, speed};
        ps.startSize = {size * 0.6f, size};
        ps.gravityModifier = 0.5f;
        ps.shape = Platform::ParticleShape::Sphere;
        ps.shapeRadius = 0.2f;
        ps.maxParticles = count;
        ps.simulationSpace = Platform::ParticleSpace::World;
        // Each particle shrinks steadily to a fifth of its starting size.
        ps.sizeOverLifetime = FloatCurve::Linear(0, 1, 1, 0.2f);
        ps.SetSharedMaterial(material);
        fx.particlesNow = {&ps};
        fx.sound1 = Core::SoundSettings(Core::TypeOfSound(sound, {}));
    });
}

// The effect type is the index into the table. A type beyond the end of a shorter table is skipped
// without an error, and the other fields of a record are left alone.
void Put(Core::CoreData& data, Core::EffectType type, Template t) {
    const auto i = static_cast<size_t>(type);
    if (i < data.allSFXInfos.size()) data.allSFXInfos[i].effect = std::move(t);
}

}  // namespace

Template EffectTemplates::FlyingText3D() {
    return Template(kFlyingText3D, [](SceneObject& root) {
        auto& fx = root.AddComponent<Core::EffectText3D>();
        auto& text = root.AddComponent<Platform::WorldText>("", 0.6f, Color::White());
        text.SetOverlay(true);  // grass and movers in front never hide the points
        fx.txt3DFlying = &text;
        // Fully seen for most of its flight, gone by the stop.
        fx.curveTxtAlpha = FloatCurve{{0, 1, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, -2.5f, 0}};
        // Runs over 0 to 1 like the alpha curve, so the rise and the fade cover the same flight.
        fx.curveMoveUpDown = FloatCurve::EaseInOut(0, 0, 1, 1);
        fx.factorUpDown = 1.5f;
    });
}

Template EffectTemplates::Firework() {
    return Burst(kFirework, {1, 0.85f, 0.3f, 1}, 40, 6, 0.25f, Core::SoundRef::Core_BigSuccess);
}

Template EffectTemplates::GetCoin() { return Burst(kGetCoin, {1, 0.8f, 0.1f, 1}, 12, 3, 0.18f, Core::SoundRef::None); }

void EffectTemplates::Author(Core::CoreData& data) {
    Put(data, Core::EffectType::FlyingText3D, FlyingText3D());
    Put(data, Core::EffectType::DefaultFirework, Firework());
    Put(data, Core::EffectType::GetCoin, GetCoin());
}

}  // namespace Content
