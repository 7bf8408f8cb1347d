// The wind's groundwork: its two noise sources, built with their exact channels from the run's
// seed, and its particle buffer sized by the wind particle system.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/graphics/ParticleSystem.h"
#include "platform/random/RandomSeeds.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "presentation/WindManager.h"

namespace Core {
namespace {

using Platform::SceneObject;
using Platform::Vec3;

// Fixes the time seeds for the scope, as `--seed` does for a run.
struct FixedSeed {
    // Fixing the same seed again restarts the sequence, so two scopes with 2024 hand out the same
    // seeds in the same order.
    explicit FixedSeed(uint64_t seed) { Platform::RandomSeeds::FixSeed(seed); }
    // The destructor lifts the fixed seed even when a failed ASSERT leaves the scope early, so it
    // cannot leak into the next test.
    ~FixedSeed() { Platform::RandomSeeds::Unfix(); }
};

class WindManagerTest : public Platform::Testing::EngineFixture {
protected:
    // Builds a wind with its particle system on a child object but leaves Init to the test, so
    // that the test can look at the state before it and choose the seed it runs under.
    WindManager& MakeWind(int maxParticles) {
        SceneObject& o = SceneObject::Create("Wind");
        auto& ps = SceneObject::Create("WindParticles", &o.Tf()).AddComponent<Platform::ParticleSystem>(uint64_t{3});
        ps.maxParticles = maxParticles;
        auto& wind = o.AddComponent<WindManager>();
        wind.PartSystemWind = ps;
        return wind;
    }
    // The samples mix the origin, fractions, negative values and a height of 3000, which is also
    // the y of the wind's offset.
    const Vec3 points[4] = {{0, 0, 0}, {1.3f, -2.7f, 4.1f}, {12.5f, 3000, -8}, {-40, 7.25f, 19}};
};

// The parameters are what differs between the two sources; the settings they share are fixed in
// the body. The size is asserted first because reading channel[0] of an empty list would be
// undefined.
void ExpectChannel(const Noise& n, const char* name, Algorithm algorithm, float scale, float min, float max) {
    ASSERT_EQ(n.channel.size(), 1u);
    const Channel& c = n.channel[0];
    EXPECT_EQ(c.name, name);
    EXPECT_EQ(c.algorithm, algorithm);
    EXPECT_EQ(c.scale, scale);
    EXPECT_EQ(c.style, NoiseStyle::Linear);
    EXPECT_EQ(c.min, min);
    EXPECT_EQ(c.max, max);
    EXPECT_EQ(c.edge, Edge::Smooth);
    EXPECT_EQ(c.edge_threshold, 0.5f);
    EXPECT_EQ(c.fractalsettings.layers, 1);
}

TEST_F(WindManagerTest, InitBuildsTheTwoNoiseSourcesAndSizesTheParticleBuffer) {
    WindManager& wind = MakeWind(64);
    EXPECT_EQ(wind.NoiseWindStrength(), nullptr);
    EXPECT_EQ(wind.OffsetWindY(), (Vec3{0, 3000, 0}));
    wind.Init(nullptr);
    ASSERT_NE(wind.NoiseWindStrength(), nullptr);
    ASSERT_NE(wind.NoiseWind(), nullptr);
    // The name is compared letter by letter, and the seed test looks its channel up by the same
    // string, so a change of spelling has to be made in both places.
    ExpectChannel(*wind.NoiseWindStrength(), "WindStrenght", Algorithm::Turbulence3d, 5, 0, 1);
    ExpectChannel(*wind.NoiseWind(), "Wind", Algorithm::Perlin3d, 1, -1, 1);
    EXPECT_EQ(wind.Particles().size(), 64u);
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);

    // Per frame it does nothing, and a second Init starts afresh rather than adding channels.
    wind.DoUpdate();
    wind.OnTravelAndLoadingDone();
    // The smaller limit shows that Init reads the particle system again: the buffer goes from 64
    // to 10 entries, while the source still has one channel.
    wind.PartSystemWind->maxParticles = 10;
    wind.Init(nullptr);
    EXPECT_EQ(wind.NoiseWindStrength()->channel.size(), 1u);
    EXPECT_EQ(wind.Particles().size(), 10u);
}

TEST_F(WindManagerTest, TheSourcesFollowTheRunSeed) {
    // The seeds a fixed run hands out, in the order Init asks for them.
    uint64_t strengthSeed = 0, directionSeed = 0;
    {
        FixedSeed fixed(2024);
        strengthSeed = Platform::RandomSeeds::TimeSeed();
        directionSeed = Platform::RandomSeeds::TimeSeed();
    }
    // These two sources are built by hand with the seeds and channel settings expected of Init.
    // Equal inputs must give equal noise, so the comparison below is exact and has no tolerance.
    Noise strength(strengthSeed);
    strength.addChannel(Channel("WindStrenght", Algorithm::Turbulence3d, 5, NoiseStyle::Linear, 0, 1, Edge::Smooth, 0.5f));
    Noise direction(directionSeed);
    direction.addChannel(Channel("Wind", Algorithm::Perlin3d, 1, NoiseStyle::Linear, -1, 1, Edge::Smooth, 0.5f));

    // The winds are created outside the fixed scopes and only Init runs inside them, so the seeds
    // Init asks for are the first ones of the sequence.
    WindManager& a = MakeWind(8);
    WindManager& b = MakeWind(8);
    {
        FixedSeed fixed(2024);
        a.Init(nullptr);
    }
    {
        FixedSeed fixed(2024);
        b.Init(nullptr);
    }
    WindManager& other = MakeWind(8);
    {
        FixedSeed fixed(2025);
        other.Init(nullptr);
    }
    // Two seeds may happen to agree at a single point, so one differing point out of the four is
    // enough.
    int differs = 0;
    for (Vec3 p : points) {
        const float s = a.NoiseWindStrength()->getNoise(p, WindManager::kChannelStrength);
        const float d = a.NoiseWind()->getNoise(p, WindManager::kChannelDirection);
        EXPECT_EQ(s, strength.getNoise(p, "WindStrenght"));
        EXPECT_EQ(d, direction.getNoise(p, "Wind"));
        EXPECT_EQ(s, b.NoiseWindStrength()->getNoise(p, WindManager::kChannelStrength));
        EXPECT_EQ(d, b.NoiseWind()->getNoise(p, WindManager::kChannelDirection));
        if (other.NoiseWind()->getNoise(p, WindManager::kChannelDirection) != d) ++differs;
    }
    EXPECT_GT(differs, 0);
    EXPECT_EQ(log->Count(Platform::LogSeverity::Error), 0);
}

TEST_F(WindManagerTest, WithoutAParticleSystemTheBufferIsEmptyAndTheFaultLogged) {
    // The wind is created directly because MakeWind would attach a particle system. Init is
    // expected to carry on without one: it logs the error with the object's path, leaves the
    // buffer empty and still builds the noise.
    WindManager& wind = SceneObject::Create("Wind").AddComponent<WindManager>();
    wind.Init(nullptr);
    EXPECT_TRUE(wind.Particles().empty());
    ASSERT_NE(wind.NoiseWind(), nullptr);
    EXPECT_TRUE(log->Contains("[WindManager] Init without a wind particle system at: /Wind", Platform::LogSeverity::Error));
}

}  // namespace
}  // namespace Core
