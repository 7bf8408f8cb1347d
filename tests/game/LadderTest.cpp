// Ladders and stairs: the crosshair carried once to the other end's centre and back only after it
// has left the end it arrived at, the strict trigger radius, locked ladders, the crosshair steered
// over a ladder, an authored level's ladders and stairs, and the stairs' material rule.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <ostream>
#include <vector>

#include "frame/support/LogLines.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GrassLevelManager.h"
#include "game/LadderModule.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelNames.h"
#include "game/stairs.h"
#include "game/support/GameSceneFixture.h"
#include "game/support/TestLevels.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Time.h"
#include "utils/AssetsDirectory.h"

namespace CustomGame::Testing {
namespace {

using Platform::LogSeverity;
using Platform::Vec3;
using Side = Ladder::LadderSide;

// The lawn (top at y = 1) with a terrace along its far side (top at y = 3, z below −6), joined by a
// ladder whose ends stand on either.
constexpr Vec3 kTop{4, 3, -7.5f};
constexpr Vec3 kBottom{4, 1, -4.5f};
constexpr float kRadius = 0.75f;

LevelDescription Terraced() {
    LevelDescription d = Lawn();
    d.ground.push_back(Piece(PieceKind::Ground, {0, 1.5f, -9}, {24, 3, 6}));
    d.ground.back().index = 1;
    d.ladders.push_back({kTop, kBottom, kRadius});
    return d;
}

class LadderTest : public GameSceneFixture {
protected:
    LadderModule& Module() { return *Level().Object().GetInChildren<LadderModule>(); }
    Platform::Transform& Cross() { return Crew().crossHairTransform->Tf(); }
    int Teleports() { return Core::Testing::CountLines(*log.operator->(), "Teleporting Crosshair", LogSeverity::Info); }
};

// The game is not played here: nothing but the ladders moves the crosshair, which they do whether
// or not the game runs.
struct Trip {
    Vec3 from, to;
    Side side;
};

void PrintTo(const Trip& trip, std::ostream* os) { *os << (trip.side == Side::Top ? "from the top" : "from the bottom"); }

class LadderTripTest : public LadderTest, public ::testing::WithParamInterface<Trip> {};

TEST_P(LadderTripTest, TheCrosshairIsSentOnceToTheOtherCentreAndBackOnlyAfterLeavingIt) {
    const Trip trip = GetParam();
    Boot(Terraced());
    LadderModule& ladder = Module();
    ASSERT_FALSE(ladder.isLocked);

    Cross().SetPosition(trip.from + Vec3{0.5f, 0, 0});
    Step();
    EXPECT_EQ(Cross().Position(), trip.to);
    EXPECT_EQ(Teleports(), 1);
    EXPECT_EQ(ladder.side, trip.side);
    EXPECT_TRUE(ladder.waitTriggerExit);
    EXPECT_FALSE(Crew().isTeleportingCrosshair);

    // Staying at the arrival end: nothing more, and the wait holds although the start end is far.
    Step(10);
    EXPECT_EQ(Cross().Position(), trip.to);
    EXPECT_EQ(Teleports(), 1);
    EXPECT_TRUE(ladder.waitTriggerExit);

    // Leaving it re-arms the ladder without sending the crosshair anywhere.
    const Vec3 outside = trip.to + Vec3{2, 0, 0};
    Cross().SetPosition(outside);
    Step();
    EXPECT_FALSE(ladder.waitTriggerExit);
    EXPECT_EQ(Cross().Position(), outside);

    // Coming back into it sends the crosshair to where it first came from.
    Cross().SetPosition(trip.to + Vec3{0, 0, 0.3f});
    Step();
    EXPECT_EQ(Cross().Position(), trip.from);
    EXPECT_EQ(Teleports(), 2);
    EXPECT_NE(ladder.side, trip.side);
}

INSTANTIATE_TEST_SUITE_P(FromEitherEnd, LadderTripTest,
                         ::testing::Values(Trip{kTop, kBottom, Side::Top}, Trip{kBottom, kTop, Side::Bot}));

TEST_F(LadderTest, AnEndIsNearOnlyStrictlyWithinItsRadius) {
    Boot(Terraced());
    LadderModule& ladder = Module();
    EXPECT_FLOAT_EQ(ladder.topLadder.triggerRadius, kRadius);
    struct Case {
        float distance;
        bool near;
    };
    for (const Case c : {Case{kRadius, false}, Case{kRadius - 0.001f, true}, Case{0, true}}) {
        SCOPED_TRACE(c.distance);
        Cross().SetPosition(kTop + Vec3{c.distance, 0, 0});
        EXPECT_EQ(ladder.topLadder.isCrosshairNearTrigger(), c.near);
        EXPECT_FALSE(ladder.bottomLadder.isCrosshairNearTrigger());
        Lead().Tf().SetPosition(kBottom + Vec3{0, 0, c.distance});
        EXPECT_EQ(ladder.bottomLadder.isSomeoneNearTrigger(), c.near ? static_cast<Ai*>(&Lead()) : nullptr);
        EXPECT_EQ(ladder.topLadder.isSomeoneNearTrigger(), nullptr);
    }
    // Exactly at the radius the ladder leaves the crosshair where it is.
    Cross().SetPosition(kTop + Vec3{kRadius, 0, 0});
    Step(3);
    EXPECT_EQ(Teleports(), 0);
    EXPECT_EQ(Cross().Position(), (kTop + Vec3{kRadius, 0, 0}));
}

TEST_F(LadderTest, ALockedLadderNeverSendsTheCrosshair) {
    Boot(Terraced());
    LadderModule& ladder = Module();
    ladder.isLocked = true;
    for (const Vec3 at : {kTop, kBottom, kTop + Vec3{0.2f, 0, 0}, kBottom + Vec3{0, 0, 0.2f}}) {
        Cross().SetPosition(at);
        Step(2);
        EXPECT_EQ(Cross().Position(), at);
    }
    EXPECT_EQ(Teleports(), 0);
    EXPECT_FALSE(ladder.waitTriggerExit);
}

// Played: the crosshair walks into the ladder's bottom under the joystick, comes out on the
// terrace and walks on there in the same direction; steered back, it is carried down again.
TEST_F(LadderTest, TheCrosshairSteeredIntoAnEndWalksOnFromTheOtherOne) {
    Boot(Terraced());
    Play();
    const float step = Crew().crossHairSpeed * Platform::Time::frameDelta();
    Cross().SetPosition(kBottom + Vec3{0, 0, 1.5f});
    HoldJoystick({0, -1});
    ASSERT_TRUE(StepUntil([&] { return Teleports() == 1; }, 120));
    // The crosshair's own move of that frame starts from the top end, never from where it was.
    EXPECT_LE(Vec3::Distance(Cross().Position(), kTop), step + 1e-4f);
    EXPECT_FALSE(Crew().isTeleportingCrosshair);
    Step(60);
    EXPECT_EQ(Teleports(), 1);
    EXPECT_NEAR(Cross().Position().y, kTop.y, 1e-3f);
    EXPECT_LT(Cross().Position().z, kTop.z - kRadius);

    HoldJoystick({0, 1});
    ASSERT_TRUE(StepUntil([&] { return Teleports() == 2; }, 240));
    EXPECT_LE(Vec3::Distance(Cross().Position(), kBottom), step + 1e-4f);
    Step(30);
    EXPECT_EQ(Teleports(), 2);
    EXPECT_NEAR(Cross().Position().y, kBottom.y, 1e-3f);
    EXPECT_GT(Cross().Position().z, kBottom.z + kRadius);
}

// An authored level as shipped: its ladder carries the crosshair, its stairs know their looks.
TEST_F(LadderTest, AnAuthoredLevelsLadderAndStairsAreWired) {
    const LevelFileResult read = LevelFile::Load(Core::AssetsDirectory::File("levels/level07.json"));
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.level.ladders.size(), 1u);
    const LevelLadder& authored = read.level.ladders[0];
    Boot(ContentFor({read.level}), 600);

    Platform::SceneObject* object = Level().Object().FindChild("Ladders/Ladder 0");
    ASSERT_NE(object, nullptr);
    LadderModule* ladder = object->Get<LadderModule>();
    ASSERT_NE(ladder, nullptr);
    EXPECT_FALSE(ladder->isLocked);
    ASSERT_TRUE(ladder->topLadder.triggerPosition);
    ASSERT_TRUE(ladder->bottomLadder.triggerPosition);
    EXPECT_EQ(ladder->topLadder.triggerPosition->Tf().Position(), authored.top);
    EXPECT_EQ(ladder->bottomLadder.triggerPosition->Tf().Position(), authored.bottom);
    EXPECT_FLOAT_EQ(ladder->bottomLadder.triggerRadius, authored.radius);
    Cross().SetPosition(authored.bottom);
    Step();
    EXPECT_EQ(Cross().Position(), authored.top);

    const std::vector<stairs*> flights = Level().Object().GetAllInChildren<stairs>();
    size_t tagged = 0;
    for (const LevelPiece* p : read.level.Pieces()) tagged += p->tag == LevelNames::kTagStairs ? 1 : 0;
    ASSERT_GT(tagged, 0u);
    ASSERT_EQ(flights.size(), tagged);
    for (stairs* s : flights) {
        SCOPED_TRACE(s->Object().Name());
        ASSERT_TRUE(s->stairRenderer);
        EXPECT_EQ(s->stairRenderer.Get(), s->Object().Get<Platform::MeshRenderer>());
        EXPECT_EQ(s->stairRenderer->SharedMaterial(), s->normalMat);
        ASSERT_NE(s->phantomMat, nullptr);
        EXPECT_NE(s->phantomMat, s->normalMat);
        EXPECT_LT(s->phantomMat->MainColor().a, s->normalMat->MainColor().a);
        EXPECT_EQ(s->phantomMat->Blend(), Platform::BlendMode::Transparent);
        EXPECT_GT(s->radiusDetection, 0);
    }
}

// The material rule alone, on a bare renderer.
class StairsLookTest : public Platform::Testing::EngineFixture {
protected:
    std::shared_ptr<Platform::Material> normal = Platform::Material::Create(Platform::Material::kLit, {0.5f, 0.5f, 0.5f, 1});
    std::shared_ptr<Platform::Material> phantom = stairs::MakePhantom(*normal);
    std::shared_ptr<Platform::Material> other = Platform::Material::Create(Platform::Material::kLit);
    std::shared_ptr<Platform::Material> second = Platform::Material::Create(Platform::Material::kUnlit);
};

TEST_F(StairsLookTest, TheRendererGetsTheLockedOrNormalMaterialOnlyWhenItDiffers) {
    using Materials = std::vector<std::shared_ptr<Platform::Material>>;
    struct Case {
        bool locked;
        Materials before, after;
    };
    // Setting a material keeps a single slot: a kept second slot shows nothing was written.
    const Case cases[] = {
        {false, {other, second}, {normal}},           {true, {other, second}, {phantom}},
        {true, {normal, second}, {phantom}},          {false, {normal, second}, {normal, second}},
        {true, {phantom, second}, {phantom, second}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        Platform::SceneObject& o = Platform::SceneObject::Create("Stairs");
        auto& renderer = o.AddComponent<Platform::MeshRenderer>();
        renderer.SetSharedMaterials(c.before);
        auto& flight = o.AddComponent<stairs>();
        flight.SetLook(renderer, normal, phantom);
        flight.isLocked = c.locked;
        engine.Step();
        EXPECT_EQ(renderer.SharedMaterials(), c.after);
        Platform::Destroy(o);
    }
}

}  // namespace
}  // namespace CustomGame::Testing
