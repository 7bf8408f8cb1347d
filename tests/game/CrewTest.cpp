// The crew: spawning movers to the worker count with its three log lines, the capacity, the load,
// the first level's override spawn, and the crosshair over walkable ground only.
#include <gtest/gtest.h>

#include <cmath>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "frame/support/LogLines.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "input/VirtualJoystick.h"
#include "platform/rig/TargetGroup.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

namespace CustomGame::Testing {
namespace {

using Platform::LogSeverity;
using Platform::Vec3;

// The tests boot a whole lawn scene from a level description, then call the crew's own methods or
// step frames, and read the result from its fields, the movers' positions and the captured log.
class CrewTest : public GameSceneFixture {
protected:
    // Counts whole Info lines, so "=> 3" is not also found in a line ending in "=> 30".
    int Lines(const std::string& line) { return Core::Testing::CountLines(*log.operator->(), line, LogSeverity::Info); }
};

TEST_F(CrewTest, ThreeWorkersGiveThreeMoversOneMainAndACapacityOfTwentyFive) {
    // The capacity is the initial pods plus a share for each mover, the main one included: 10 + 3
    // * 5 = 25.
    Content::LawnGameContent content = ContentFor({Lawn()}, 3);
    content.initialPods = 10;
    content.podsPerVillager = 5;
    Boot(content);
    Character& crew = Crew();
    ASSERT_EQ(crew.Villager.size(), 3u);
    EXPECT_EQ(crew.workers.size(), 3u);
    // The main mover comes first in the list. It is cast to the base type so that both sides
    // compare as the same pointer type.
    EXPECT_EQ(crew.Villager[0].Get(), static_cast<Ai*>(crew.mainAI.Get()));
    EXPECT_NE(dynamic_cast<AiMain*>(crew.Villager[0].Get()), nullptr);
    for (size_t i = 1; i < 3; ++i) EXPECT_EQ(dynamic_cast<AiMain*>(crew.Villager[i].Get()), nullptr);
    // The main mover's own list holds only its followers: three movers less itself.
    EXPECT_EQ(Lead().ais.size(), 2u);
    EXPECT_EQ(crew.maxPods, 25);
    EXPECT_EQ(crew.getMaxPods(), 25);
    // Nothing is spawned yet when the count of 3 arrives, so the number needed is 3 - 0.
    EXPECT_EQ(Lines("Current Worker Spawned => 0"), 1);
    EXPECT_EQ(Lines("Needed New Worker To Reach New Max Count => 3"), 1);
    EXPECT_EQ(Lines("New Worker Count => 3"), 1);
    // The camera frames the main mover with weight 20 and each worker with weight 1.
    ASSERT_EQ(crew.cameraTargetGroup->members.size(), 3u);
    EXPECT_EQ(crew.cameraTargetGroup->members[0].weight, 20);
    EXPECT_EQ(crew.cameraTargetGroup->members[1].weight, 1);
}

TEST_F(CrewTest, ACountAtOrBelowTheCrewOnlyWritesTheThreeLines) {
    Boot(ContentFor({Lawn()}, 3));
    Character& crew = Crew();
    // Drops what booting wrote, so that the counts below, and the total of three entries, belong
    // to this one call.
    log.Sink().Clear();
    crew.spawnNewCharacter(2);
    EXPECT_EQ(crew.Villager.size(), 3u);
    EXPECT_EQ(Lines("Current Worker Spawned => 3"), 1);
    // The difference is written unclamped, 2 - 3 = -1, and no mover is removed for it.
    EXPECT_EQ(Lines("Needed New Worker To Reach New Max Count => -1"), 1);
    EXPECT_EQ(Lines("New Worker Count => 2"), 1);
    EXPECT_EQ(log->entries.size(), 3u);
    // Growing it spawns the difference at the spawn point and raises the capacity.
    crew.spawnNewCharacter(4);
    EXPECT_EQ(crew.Villager.size(), 4u);
    EXPECT_EQ(crew.maxPods, crew.initialPods + 4 * crew.podsPerVillager);
    // Four movers less the main one: the newcomer joins the followers.
    EXPECT_EQ(Lead().ais.size(), 3u);
}

TEST_F(CrewTest, TheLoadNeverGoesBelowZeroAndIsNotCappedByTheCapacity) {
    Boot(Lawn());
    Character& crew = Crew();
    crew.currentPods = 3.5f;
    crew.onPodsChange(-5);
    // 3.5 - 5 would be -1.5; the load stops at zero.
    EXPECT_EQ(crew.currentPods, 0);
    // Starts from the zero left above, so the load ends at exactly the capacity plus 0.75 if
    // nothing caps it.
    crew.onPodsChange(crew.maxPods + 0.75f);
    EXPECT_FLOAT_EQ(crew.currentPods, crew.maxPods + 0.75f);
    EXPECT_TRUE(crew.isPodsMax());
    // A quarter pod short is not full: the fractional load is compared without rounding up.
    crew.currentPods = static_cast<float>(crew.maxPods) - 0.25f;
    EXPECT_FALSE(crew.isPodsMax());
}

TEST_F(CrewTest, TheFirstLevelPlacesTheMainMoverOnItsOverrideSpawnAndTheSecondDoesNot) {
    // Both levels get the same layout, override included, so the level number alone can explain a
    // different placement.
    LawnLayout layout;
    layout.overrideSpawn = Vec3{-6, 1, 6};
    Boot(ContentFor({Lawn(layout), Lawn(layout)}, 3));
    struct Case {
        int level;
        bool onOverride;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.level);
        // The real level follows this stored gamestat, so setting it picks the level without
        // playing through the first one.
        Core::InfoGamestat::GetGameStat(Core::EnumGamestatTypeStd::Level).SetValueCurrentPersistent(static_cast<float>(c.level));
        ASSERT_EQ(CoreGame().RealLevel(), c.level);
        // The new game's two resets; the crowd has not moved anyone yet.
        Levels().Reset();
        Crew().Reset();
        const Vec3 spawn = Level().spawnPoint()->Tf().Position();
        // On level 1 the main mover stands at (-6, 1, 6); on level 2 the same override is ignored
        // and it stands at the spawn point.
        EXPECT_EQ(Lead().Tf().Position(), c.onOverride ? *layout.overrideSpawn : spawn);
        ASSERT_EQ(Lead().ais.size(), 2u);
        // The override is for the main mover alone: its followers start at the ordinary spawn
        // point on both levels.
        for (const auto& worker : Lead().ais) EXPECT_EQ(worker->Tf().Position(), spawn);
        Step();
    }
}

// Crosshair: flat ground up to x = 0, then a 30° slope rising along +x, either plain ground or stairs.
class CrosshairTest : public GameSceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    static LevelDescription Slope(bool stairs) {
        LevelDescription d = Lawn();
        // Twelve wide and centred on x = -6, this box ends at x = 0; one high and centred on y =
        // 0.5, its top is at y = 1, level with the foot of the slope.
        d.ground[0] = Piece(PieceKind::Ground, {-6, 0.5f, 0}, {12, 1, 24});
        // A box turned 30° about z whose top face starts at (0, 1) and climbs along +x.
        const float a = 30 * Platform::Mathf::Deg2Rad;
        const Vec3 up{-std::sin(a), std::cos(a), 0}, along{std::cos(a), std::sin(a), 0};
        // From the foot of the slope, go half the length (4 / 2) along it and half the thickness
        // (0.5 / 2) down from its face. At 30 degrees that puts the centre near (1.86, 1.78).
        const Vec3 centre = Vec3{0, 1, 0} + along * 2 - up * 0.25f;
        // Both variants share centre, size and turn, so a different outcome comes from what the
        // piece is and not from its shape.
        LevelPiece slope = stairs ? Piece(PieceKind::Stairs, centre, {4, 0.5f, 24}, {0, 0, 30}, "Level", "Stairs")
                                  : Piece(PieceKind::Ramp, centre, {4, 0.5f, 24}, {0, 0, 30});
        (stairs ? d.stairs : d.ramps).push_back(slope);
        return d;
    }
};

TEST_P(CrosshairTest, TheCrosshairClimbsAThirtyDegreeSlopeOnlyWhenItIsStairs) {
    const bool stairs = GetParam();
    Boot(Slope(stairs));
    Play();
    Platform::SceneObject& cross = *Crew().crossHairTransform;
    // Just short of the seam at x = 0, so that pushing right asks for the slope almost at once.
    cross.Tf().SetPosition({-0.05f, 1, 3});
    HoldJoystick({1, 0});
    // Checks that the full push reaches the crew's joystick; otherwise a crosshair that stays put
    // would prove nothing about the slope.
    ASSERT_NEAR(Crew().Joystick->InputDirection().x, 1, 1e-3f);
    const Vec3 before = cross.Tf().Position();
    Step(30);
    const Vec3 after = cross.Tf().Position();
    if (stairs) {
        EXPECT_GT(after.x, before.x + 0.5f);
        // Half a unit on from -0.05 is x = 0.45, where the slope's face is at 1 + 0.45 * tan 30°,
        // about 1.26. A crosshair still at the flat ground's height of 1 fails here.
        EXPECT_GT(after.y, 1.2f);  // on the stairs' surface
    } else {
        // A refused move changes neither coordinate, not even to use up the last 0.05 of flat
        // ground.
        EXPECT_FLOAT_EQ(after.x, before.x);
        EXPECT_FLOAT_EQ(after.y, before.y);
    }
}

INSTANTIATE_TEST_SUITE_P(PlainOrStairs, CrosshairTest, ::testing::Bool());

TEST_F(CrewTest, TheCrosshairStopsWhereTheGroundEndsAndMovesAtTheJoysticksDeflection) {
    Boot(Lawn());
    Play();
    Platform::SceneObject& cross = *Crew().crossHairTransform;
    const float speed = Crew().crossHairSpeed;
    cross.Tf().SetPosition({0, 1, 0});
    HoldJoystick({0, 0.5f});
    // One frame passes before the first reading, so the distance measured covers exactly the ten
    // frames after it.
    Step();
    const Vec3 a = cross.Tf().Position();
    Step(10);
    const Vec3 b = cross.Tf().Position();
    // Half deflection gives half speed: 0.5 * speed over ten frame deltas.
    EXPECT_NEAR(b.z - a.z, 0.5f * speed * 10 * Platform::Time::frameDelta(), 1e-3f);
    EXPECT_FLOAT_EQ(b.x, a.x);

    // At the lawn's edge the probe finds nothing below: the crosshair stays.
    cross.Tf().SetPosition({0, 1, 11.95f});
    HoldJoystick({0, 1});
    Step(10);
    // The move is refused whole, with no partial step toward the edge, even after ten frames of
    // full push.
    EXPECT_FLOAT_EQ(cross.Tf().Position().z, 11.95f);
}

}  // namespace
}  // namespace CustomGame::Testing
