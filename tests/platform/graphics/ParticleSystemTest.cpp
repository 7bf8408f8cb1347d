/*
 * Checks the life of particles from emission to death. The fixture makes a system that emits
 * nothing by itself, and each test switches on what it needs and then advances time, mostly by
 * calling Simulate in fixed steps and in some tests through the engine's clock. The tests follow
 * the counts and states this produces: rates, bursts, cycles, stopping and dying out. Others look
 * at single particles, the buffers used to read and write them, and how parent and child systems
 * act together.
 */
#include <gtest/gtest.h>

#include "platform/graphics/ParticleSystem.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class Particles : public EngineFixture {
protected:
    SceneObject& obj = SceneObject::Create("Fx");
    ParticleSystem& ps = Make(obj);

    // A rate and a speed of 0 mean that particles appear on request and stay where they are born,
    // so a test's numbers come from its own settings.
    static ParticleSystem& Make(SceneObject& o) {
        auto& p = o.AddComponent<ParticleSystem>(uint64_t{7});
        p.playOnAwake = false;
        p.rateOverTime = 0;
        p.startLifetime = 1;
        p.startSpeed = 0;
        return p;
    }
    // The small margin absorbs rounding in the summed steps. For 0.5 seconds in steps of 0.1, a
    // sum that ends just below 0.5 would otherwise start a sixth step.
    void Run(float seconds, float step = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) ps.Simulate(step);
    }
};

TEST_F(Particles, RateAndBurstsEmitTheirCountsWithinTheMaximum) {
    struct Case {
        float rate;
        std::vector<ParticleBurst> bursts;
        int max;
        float seconds;
        int expected;
    };
    // The second row adds 3 + 4 = 7. The last would give 50 from the burst and another 50 from the
    // rate, but stops at 20.
    const Case cases[] = {
        {10, {}, 1000, 0.5f, 5},  // 10 per second for half a second
        {0, {{0, 3}, {0.25f, 4}}, 1000, 0.5f, 7},
        {0, {{0.75f, 4}}, 1000, 0.5f, 0},  // not reached yet
        {100, {{0, 50}}, 20, 0.5f, 20},    // capped
    };
    for (const Case& c : cases) {
        // The system is reused, so particles and playback of the previous row must be gone before
        // Play starts the next one. The lifetime of 10 seconds keeps particles from dying during
        // the half second counted.
        ps.Clear();
        ps.Stop();
        ps.rateOverTime = c.rate;
        ps.bursts = c.bursts;
        ps.maxParticles = c.max;
        ps.startLifetime = 10;
        ps.Play();
        Run(c.seconds);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << "rate " << c.rate << " max " << c.max;
    }
}

TEST_F(Particles, StoppingEndsEmissionButTheSystemStaysAliveUntilItsParticlesDie) {
    ps.rateOverTime = 20;
    ps.Play();
    Run(0.5f);
    ASSERT_GT(ps.ParticleCount(), 0);
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
    const int left = ps.ParticleCount();
    Run(0.3f);
    EXPECT_LE(ps.ParticleCount(), left);
    // Together with the 0.3 seconds above this makes 1.3 seconds since Stop, longer than the
    // lifetime of 1, so even the youngest particle has died.
    Run(1.0f);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.IsStopped());

    ps.Play();
    Run(0.5f);
    // Clearing removes the particles at once, so the system is dead without any further step.
    ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(Particles, AOneShotSystemStopsEmittingAfterItsDurationAndFiresAnEndBurst) {
    ps.looping = false;
    ps.duration = 1;
    ps.rateOverTime = 10;
    // The burst lies exactly at the duration, so the final step has to fire it before emission
    // ends. Particles from the rate may still be alive too, hence "at least 5" below.
    ps.bursts = {{1, 5}};
    ps.startLifetime = 0.5f;
    ps.Play();
    Run(1.0f, 0.25f);  // steps that add up to the duration exactly
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsAlive());
    EXPECT_GE(ps.ParticleCount(), 5);
    // The burst particles live for 0.5 seconds and 0.75 pass. The system must then stop playing by
    // itself, as nothing here calls Stop.
    Run(0.75f, 0.25f);
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(Particles, ALoopingSystemFiresItsBurstsEveryCycle) {
    ps.duration = 0.5f;
    ps.bursts = {{0, 2}};
    ps.startLifetime = 10;
    ps.Play();
    // Five steps of 0.25 pass through three cycle starts, and 3 × 2 particles give 6. The long
    // lifetime keeps the earlier ones in the count.
    Run(1.25f, 0.25f);  // cycles starting at 0, 0.5 and 1.0
    EXPECT_EQ(ps.ParticleCount(), 6);
}

TEST_F(Particles, WorldSpaceParticlesStayBehindWhileLocalOnesMoveWithTheObject) {
    for (ParticleSpace space : {ParticleSpace::World, ParticleSpace::Local}) {
        ps.Clear();
        ps.simulationSpace = space;
        // A radius of 0 puts the particle exactly at the object. With no speed either, a change in
        // its world x can come just from moving the object.
        ps.shapeRadius = 0;
        obj.Tf().SetPosition({0, 0, 0});
        ps.Emit(1);
        obj.Tf().SetPosition({5, 0, 0});
        ps.Simulate(0.1f);
        ASSERT_EQ(ps.ParticleCount(), 1);
        const float x = ps.WorldPosition(ps.Particles()[0]).x;
        EXPECT_NEAR(x, space == ParticleSpace::World ? 0 : 5, 1e-4f);
    }
}

TEST_F(Particles, GravityAndSpeedMoveParticlesAndTheConeOpensAlongForward) {
    ps.startSpeed = 2;
    ps.shapeRadius = 0;
    // An angle of 0 closes the cone, so the start velocity is exactly 2 along forward. After 0.5
    // seconds x is 2 × 0.5 = 1, and gravity has changed the vertical speed alone.
    ps.shapeAngle = 0;
    ps.gravityModifier = 1;
    ps.simulationSpace = ParticleSpace::World;
    obj.Tf().SetRotation(Quat::Euler(0, 90, 0));  // forward becomes +x
    ps.Emit(1);
    ps.Simulate(0.5f);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.velocity.x, 2, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -ParticleSystem::kGravity * 0.5f, 1e-3f);
    EXPECT_NEAR(p.position.x, 1, 1e-4f);
}

TEST_F(Particles, StartColourAndLifetimeCurvesShapeEachParticle) {
    ps.startColor = {1, 0, 0, 1};
    ps.startSize = 2;
    ps.colorOverLifetime = Gradient::TwoColors(Color::White(), {1, 1, 1, 0});
    ps.sizeOverLifetime = FloatCurve::Linear(0, 1, 1, 0);
    ps.startLifetime = 1;
    ps.Emit(1);
    EXPECT_EQ(ps.Particles()[0].color, (Color{1, 0, 0, 1}));
    // Half the lifetime has passed, so both curves are at 0.5. Alpha is 1 × 0.5, green stays 0 ×
    // 1, and the size is 2 × 0.5 = 1. The curves multiply the start values and do not replace
    // them.
    ps.Simulate(0.5f);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.color.g, 0, 1e-6f);
    EXPECT_NEAR(p.size, 1, 1e-3f);
}

TEST_F(Particles, GetAndSetParticlesRoundTripAndTheBufferOnlyGrows) {
    ps.startLifetime = 5;
    ps.maxParticles = 4;
    ps.Emit(3);
    // The buffer is too small for three particles and is enlarged to fit, while the one of ten
    // below keeps its size. Callers therefore have to use the returned count, not the size of the
    // buffer.
    std::vector<Particle> buffer(1);
    EXPECT_EQ(ps.GetParticles(buffer), 3);
    EXPECT_EQ(buffer.size(), 3u);
    std::vector<Particle> big(10);
    EXPECT_EQ(ps.GetParticles(big), 3);
    EXPECT_EQ(big.size(), 10u);

    // Each particle gets its own x, so the positions read back show which ones survived and that
    // their order held: 0 and 2 remain.
    for (int i = 0; i < 3; ++i) buffer[static_cast<size_t>(i)].position = {static_cast<float>(i), 7, 0};
    buffer[1].remainingLifetime = 0;  // a dead particle is dropped
    ps.SetParticles(buffer, 3);
    ASSERT_EQ(ps.ParticleCount(), 2);
    EXPECT_EQ(ps.Particles()[0].position, (Vec3{0, 7, 0}));
    EXPECT_EQ(ps.Particles()[1].position, (Vec3{2, 7, 0}));

    std::vector<Particle> many(10);
    ps.SetParticles(many, 10);
    EXPECT_EQ(ps.ParticleCount(), 4);  // the maximum holds
}

TEST_F(Particles, TheEngineClockDrivesTheSimulationAndAZeroTimeScaleFreezesIt) {
    ps.rateOverTime = 60;
    ps.startLifetime = 10;
    ps.Play();
    engine.RunFrames(30);  // half a second on the virtual clock
    // One particle per frame is expected at 60 per second. The tolerance of 1 allows for rounding
    // at the edge of a frame.
    EXPECT_NEAR(ps.ParticleCount(), 30, 1);
    Time::SetScale(0);
    const int frozen = ps.ParticleCount();
    engine.RunFrames(30);
    EXPECT_EQ(ps.ParticleCount(), frozen);
    // The scale is set through a static call, so it is put back before the test ends.
    Time::SetScale(1);
}

TEST_F(Particles, PlayOnAwakeRestartsClearedOnEveryActivationAndChildrenFollow) {
    ps.rateOverTime = 60;
    ps.startLifetime = 10;
    ps.playOnAwake = true;
    SceneObject& child = SceneObject::Create("Child", &obj.Tf());
    ParticleSystem& sub = Make(child);
    // The child keeps playOnAwake off from Make, so if it emits, the parent's Play must have
    // started it.
    sub.startLifetime = 10;

    ps.Play();
    ps.Emit(5);
    EXPECT_TRUE(sub.IsEmitting());  // Play reaches the children
    obj.SetActive(false);
    obj.SetActive(true);
    // The five particles are gone after the reactivation. The rate has added none yet, because no
    // time has passed.
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());

    ps.Stop();
    EXPECT_FALSE(sub.IsEmitting());
    // Emit works on a stopped system too. It adds a particle without starting emission again.
    sub.Emit(1);
    EXPECT_TRUE(ps.IsAlive());        // a child still has a particle
    EXPECT_FALSE(ps.IsAlive(false));  // this system alone has none
}

}  // namespace
}  // namespace Platform::Testing
