// Trigger enter / stay / exit: broadphase contacts, both sides told, activation respected.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace Platform::Testing {
namespace {

class TriggerTest : public PhysicsFixture {};

TEST_F(TriggerTest, SphereThroughARowOfBoxesEntersEachOnceAndStaysWhileInside) {
    // Five static trigger boxes 2 units apart; a sphere crosses them at 3 units per second.
    std::vector<ContactCounter*> boxes;
    for (int i = 0; i < 5; ++i) {
        SceneObject& b = Box("Box" + std::to_string(i), {i * 2.0f, 0, 0}, {1, 1, 1}, true);
        boxes.push_back(&b.AddComponent<ContactCounter>());
    }
    SceneObject& ball = Sphere("Ball", {-2, 0, 0}, 0.25f);
    auto& seen = ball.AddComponent<ContactCounter>();
    int staysInsideBox2 = 0, staysOutside = 0;
    // 240 frames of 0.05 carry the ball from -2 to 9.95. The last box is centred on 8 and loses
    // contact at 8.75, so the run is long enough for every box to see an exit as well.
    for (int frame = 0; frame < 240; ++frame) {
        ball.Tf().SetPosition({-2 + frame * 0.05f, 0, 0});
        // Taken before the step, so that a rise in the count can be tied to the position the ball
        // holds in this very step.
        int before = boxes[2]->stays["Ball"];
        engine.Step();
        const float x = ball.Tf().Position().x;
        // 0.75 is the box's half width of 0.5 plus the ball's radius of 0.25. At x = 3 the gap is
        // 0.25, at x = 4 it is -0.75.
        const float gap = std::fabs(x - 4) - 0.75f;  // between the sphere and the box, along x
        if (boxes[2]->stays["Ball"] > before) {
            // A gap from 0 to 0.001 is counted on neither side, because rounding may decide an
            // exact touch either way.
            if (gap < 0) ++staysInsideBox2;
            else if (gap > 1e-3f) ++staysOutside;
        }
    }
    for (int i = 0; i < 5; ++i) {
        const std::string name = "Box" + std::to_string(i);
        EXPECT_EQ(seen.enters[name], 1) << name;
        EXPECT_EQ(seen.exits[name], 1) << name;
        // The ball overlaps a box along 1.5 units, which is about 30 frames, so more than 10 stays
        // leaves a wide margin.
        EXPECT_GT(seen.stays[name], 10) << name;
        EXPECT_EQ(boxes[static_cast<size_t>(i)]->enters["Ball"], 1) << name;
        EXPECT_EQ(boxes[static_cast<size_t>(i)]->exits["Ball"], 1) << name;
        // Both objects of a pair must be told of the same steps, so their stay counts have to be
        // equal.
        EXPECT_EQ(boxes[static_cast<size_t>(i)]->stays["Ball"], seen.stays[name]) << name;
    }
    EXPECT_GT(staysInsideBox2, 10);
    EXPECT_EQ(staysOutside, 0);
}

TEST_F(TriggerTest, StayIsReportedEveryStepWhileNothingMoves) {
    Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    SceneObject& ball = Sphere("Ball", {5, 0, 0}, 0.5f);
    auto& seen = ball.AddComponent<ContactCounter>();
    engine.Step();
    ball.Tf().SetPosition({0, 0, 0});
    engine.Step();
    ASSERT_EQ(seen.enters["Zone"], 1);
    // The baseline is read after the enter step, so the difference below covers just the 30 frames
    // in which nothing moves, whatever the enter step itself reported.
    const int stays = seen.stays["Zone"];
    engine.RunFrames(30);
    EXPECT_EQ(seen.stays["Zone"] - stays, 30);
    EXPECT_EQ(seen.enters["Zone"], 1);
}

TEST_F(TriggerTest, ReactivatingEitherSideWhileOverlappingReportsTheContactAgain) {
    struct Case {
        const char* toggled;
        bool byEnabledFlag;
    };
    // Each side is toggled in both ways: through the whole object and through the collider's
    // enabled flag alone.
    for (Case c : {Case{"Zone", false}, Case{"Ball", false}, Case{"Zone", true}, Case{"Ball", true}}) {
        SceneObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
        auto& zoneSeen = zone.AddComponent<ContactCounter>();
        SceneObject& ball = Sphere("Ball", {5, 0, 0}, 0.5f);
        auto& ballSeen = ball.AddComponent<ContactCounter>();
        engine.Step();
        ball.Tf().SetPosition({0.2f, 0, 0});
        engine.Step();
        ASSERT_EQ(ballSeen.enters["Zone"], 1) << c.toggled;
        SceneObject& target = std::string(c.toggled) == "Zone" ? zone : ball;
        auto toggle = [&](bool on) {
            // With this flag only the collider goes quiet; the ContactCounter on the same object
            // stays enabled.
            if (c.byEnabledFlag) target.Get<Collider>()->SetEnabled(on);
            else target.SetActive(on);
        };
        toggle(false);
        engine.Step();
        // The side still active hears that the contact ended.
        ContactCounter& other = &target == &zone ? ballSeen : zoneSeen;
        EXPECT_EQ(other.exits[&target == &zone ? "Zone" : "Ball"], 1) << c.toggled;
        // The count is frozen after the exit, so a stay reported during the next five frames would
        // show up as a difference.
        const int stays = other.stays[&target == &zone ? "Zone" : "Ball"];
        engine.RunFrames(5);
        EXPECT_EQ(other.stays[&target == &zone ? "Zone" : "Ball"], stays) << c.toggled << ": no stay while inactive";
        toggle(true);
        engine.Step();
        // Neither object has moved since the first enter, so the second one can come only from the
        // reactivation, and both sides must hear it.
        EXPECT_EQ(ballSeen.enters["Zone"], 2) << c.toggled;
        EXPECT_EQ(zoneSeen.enters["Ball"], 2) << c.toggled;
        // The next case builds a new Zone and Ball in the same places. The old pair has to be gone
        // by then, or it would overlap the new one and spoil the counts.
        Destroy(zone);
        Destroy(ball);
        engine.Step();
    }
}

TEST_F(TriggerTest, RestingCollidersNeverPairNoMatterHowMany) {
    SceneObject& ground = Box("Ground", {0, -0.5f, 0}, {50, 1, 50});
    auto& groundSeen = ground.AddComponent<ContactCounter>();
    // Each blade spans y from -0.05 to 0.25 and so dips into the ground, whose top is at 0. The
    // overlap is real, and it is only because both sides rest that no pair forms.
    for (int x = 0; x < 40; ++x)
        for (int z = 0; z < 40; ++z) Box("Blade", {x * 0.25f, 0.1f, z * 0.25f}, {0.1f, 0.3f, 0.1f}, true);
    engine.RunFrames(5);
    EXPECT_EQ(groundSeen.Total(groundSeen.enters), 0);
    PhysicsServer::Stats st = physics.GetStats();
    EXPECT_EQ(st.staticTriggers, 1600u);
    EXPECT_EQ(st.triggerPairs, 0u);
    EXPECT_EQ(st.moving, 0u);

    // A blade spawned inside a moving cutter is reported at once.
    SceneObject& cutter = Sphere("Cutter", {20, 0, 20}, 0.5f, true);
    auto& cut = cutter.AddComponent<ContactCounter>();
    engine.Step();
    // This spot is clear of the ground, which ends at 25, and of the blades, which end near 9.8,
    // so the new blade is the only collider the cutter can meet.
    cutter.Tf().SetPosition({30, 0.1f, 30});
    engine.Step();
    Box("NewBlade", {30, 0.1f, 30}, {0.1f, 0.3f, 0.1f}, true);
    engine.Step();
    EXPECT_EQ(cut.enters["NewBlade"], 1);
}

TEST_F(TriggerTest, ABatchOfRestingTriggersPairsOnlyWithTheMoversTheyOverlap) {
    // More resting triggers join or change in one step than there are moving colliders: the
    // pairs are settled from the movers' side, and must be those of one trigger at a time.
    SceneObject& cutter = Sphere("Cutter", {0, 0, 0}, 0.5f, true);
    auto& cut = cutter.AddComponent<ContactCounter>();
    // A mover that overlaps nothing: it must come out of the batch without a single contact.
    SceneObject& far = Sphere("Far", {0, 0, 50}, 0.5f, true);
    auto& farSeen = far.AddComponent<ContactCounter>();
    engine.Step();
    // Both spheres are shifted by 0.1 so that they count as moving colliders before the resting
    // blades join.
    cutter.Tf().SetPosition({0, 0.1f, 0});
    far.Tf().SetPosition({0, 0.1f, 50});
    engine.Step();
    // Blades 0.2 apart along x, 0.3 wide: those within 0.65 of the cutter's centre touch it.
    std::vector<SceneObject*> blades;
    // The 31 blades are centred on -3 to 3, so number 15 sits at x = 0, right on the cutter, and
    // they far outnumber the two moving spheres.
    for (int i = 0; i < 31; ++i)
        blades.push_back(&Box("Blade" + std::to_string(i), {i * 0.2f - 3, 0.1f, 0}, {0.3f, 0.3f, 0.1f}, true));
    auto& middle = blades[15]->AddComponent<ContactCounter>();
    engine.Step();
    // Works out the expected names from the geometry alone: a blade touches when its distance
    // along x is below the cutter's radius plus the blade's half width. This holds because the
    // blades share the cutter's y and z.
    auto touching = [&](float halfWidth) {
        std::vector<std::string> names;
        for (int i = 0; i < 31; ++i)
            if (std::fabs(i * 0.2f - 3) < 0.5f + halfWidth) names.push_back("Blade" + std::to_string(i));
        return names;
    };
    for (const std::string& name : touching(0.15f)) EXPECT_EQ(cut.enters[name], 1) << name;
    // The limit is 0.65, so blades 12 to 18, centred on -0.6 to 0.6, touch. The total guards
    // against contacts beyond those seven.
    EXPECT_EQ(cut.Total(cut.enters), 7);
    EXPECT_EQ(middle.enters["Cutter"], 1);
    EXPECT_EQ(farSeen.Total(farSeen.enters), 0);

    // Every blade narrows in one step: the two outermost of those touching no longer reach.
    for (SceneObject* b : blades) b->Get<BoxCollider>()->SetSize({0.1f, 0.3f, 0.1f});
    engine.Step();
    // The limit drops to 0.55, which leaves blades 13 to 17, centred on -0.4 to 0.4.
    EXPECT_EQ(touching(0.05f).size(), 5u);
    EXPECT_EQ(cut.exits["Blade12"], 1);
    EXPECT_EQ(cut.exits["Blade18"], 1);
    EXPECT_EQ(cut.Total(cut.exits), 2);
    EXPECT_EQ(physics.GetStats().triggerPairs, 5u);
}

TEST_F(TriggerTest, AColliderWhoseBodyGoesLeavesTheRestingTriggerItOverlapsAmongABatch) {
    // The ball moves with its body, so it pairs with the resting zone; without the body it rests
    // too, and two resting colliders never pair, even in a step that touches many others.
    SceneObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& zoneSeen = zone.AddComponent<ContactCounter>();
    SceneObject& ball = Sphere("Ball", {0, 0, 0}, 0.5f, true);
    auto& body = ball.AddComponent<Rigidbody>();
    // A kinematic body is not driven by forces, so the ball stays at the centre of the zone.
    body.SetKinematic(true);
    engine.Step();
    ASSERT_EQ(zoneSeen.enters["Ball"], 1);
    // Only the body goes; the ball's collider remains and still overlaps the zone.
    Destroy(body);
    // These ten join in the same step as the body's removal and lie far from the zone, so they
    // enlarge the batch without adding contacts.
    for (int i = 0; i < 10; ++i) Box("Far" + std::to_string(i), {20.0f + i, 0, 0}, {0.5f, 0.5f, 0.5f}, true);
    engine.RunFrames(2);
    EXPECT_EQ(zoneSeen.exits["Ball"], 1);
    EXPECT_EQ(physics.GetStats().triggerPairs, 0u);
}

TEST_F(TriggerTest, ContactsReachEveryEnabledComponentOfBothObjects) {
    SceneObject& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto& first = zone.AddComponent<ContactCounter>();
    auto& second = zone.AddComponent<ContactCounter>();
    auto& disabled = zone.AddComponent<ContactCounter>();
    // The component is disabled while its object and collider stay active, so it alone must miss
    // the contact.
    disabled.SetEnabled(false);
    SceneObject& ball = Sphere("Ball", {5, 0, 0}, 0.5f);
    engine.Step();
    ball.Tf().SetPosition({0, 0, 0});
    engine.Step();
    EXPECT_EQ(first.enters["Ball"], 1);
    EXPECT_EQ(second.enters["Ball"], 1);
    EXPECT_EQ(disabled.enters["Ball"], 0);
}

// Destroys the other object on contact: the contact must not outlive it.
class DestroyOther : public Component {
public:
    // The other object is destroyed while the contact is still being reported, possibly before
    // other components have been told of it.
    void OnTriggerEnter(Collider& o) override { Destroy(o.Object()); }
};

TEST_F(TriggerTest, DestroyingInsideACallbackIsSafe) {
    SceneObject& cutter = Sphere("Cutter", {5, 0, 0}, 1.0f, true);
    cutter.AddComponent<DestroyOther>();
    auto& seen = cutter.AddComponent<ContactCounter>();
    // The blades sit at x = 0 to 0.9. The cutter starts at 5, out of reach, and later covers -0.5
    // to 1.5, so it meets all ten in one step.
    for (int i = 0; i < 10; ++i) Box("Blade", {i * 0.1f, 0, 0}, {0.05f, 0.05f, 0.05f}, true);
    engine.Step();
    cutter.Tf().SetPosition({0.5f, 0, 0});
    engine.RunFrames(3);
    EXPECT_EQ(seen.enters["Blade"], 10);
    // A blade is gone after its enter, so no stay may follow, and the single collider left below
    // is the cutter's own.
    EXPECT_EQ(seen.stays["Blade"], 0);
    EXPECT_EQ(physics.GetStats().colliders, 1u);
    EXPECT_EQ(physics.GetStats().triggerPairs, 0u);
}

}  // namespace
}  // namespace Platform::Testing
