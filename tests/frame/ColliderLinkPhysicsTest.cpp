// Contacts of a real physics world reach the game through the collider link.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame/ColliderLink.h"
#include "frame/support/CoreSceneFixture.h"
#include "frame/support/LogLines.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"
#include "utils/GameObjTool.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;
using Platform::SceneObject;

// Runs the link against a live physics world. Spheres of radius 0.5 touch once their centres are
// less than 1 apart, so a test starts them 5 apart, steps, then moves one to 0.2 to provoke a
// fresh contact.
class ColliderLinkPhysicsTest : public CoreSceneFixture {
protected:
    ColliderLinkPhysicsTest() { Platform::Time::SetFixedStep(1.0f / 60); }
    Platform::PhysicsServer physics{engine};

    // The position is set before the collider is added, so the sphere does not start out
    // overlapping something at the origin. A null parent puts the object at the scene root, hence
    // the path /Blade.
    SceneObject& Sphere(const char* name, Platform::Transform* parent, Platform::Vec3 at, bool trigger) {
        SceneObject& o = SceneObject::Create(name, parent);
        o.Tf().SetPosition(at);
        o.AddComponent<Platform::SphereCollider>(0.5f).SetTrigger(trigger);
        return o;
    }
    // Matches whole entries made of the phase, the other object's name and whether the contact
    // counted, such as "enter Blade true".
    int Count(const std::string& contact) const {
        return static_cast<int>(std::count(game->contacts.begin(), game->contacts.end(), contact));
    }
};

TEST_F(ColliderLinkPhysicsTest, TriggerContactsAreRoutedToTheGameAndTraced) {
    // Blade is put on this same layer further down, which is what makes its contact show up in the
    // log.
    options.layerColTriggerInfos = 4;
    Build();
    LoadToEnd();
    SceneObject& crew = SceneObject::Create("Crew");
    SceneObject& cutter = Sphere("Cutter", &crew.Tf(), {0, 0, 0}, true);
    ColliderLink& link = cutter.AddComponent<ColliderLink>();
    link.Owner = &crew.AddComponent<TestCameraManager>();
    SceneObject& blade = Sphere("Blade", nullptr, {5, 0, 0}, false);
    blade.SetLayer(4);
    // This step runs while the spheres are still apart, so the enter belongs to the move that
    // follows.
    engine.Step();
    blade.Tf().SetPosition({0.2f, 0, 0});
    engine.RunFrames(3);

    // Three frames of overlap give one enter, then at least two stays.
    EXPECT_EQ(Count("enter Blade true"), 1);
    EXPECT_GE(Count("stay Blade true"), 2);
    EXPECT_TRUE(HasLine(
        *log.operator->(),
        "[BaseGameManager] OnFinalTriggerEnter \n->ColLinkTrigger_: Cutter (0) at: /Crew/Cutter\n->Other:Blade (4) at: /Blade",
        LogSeverity::Info));
    EXPECT_TRUE(log->Contains("[BaseGameManager] OnFinalTriggerStay \n->ColLinkTrigger_: Cutter (0)", LogSeverity::Info));
    EXPECT_EQ(GameObjTool::ColliderFullName(*cutter.Get<Platform::Collider>()), "Cutter/Crew [Platform::SphereCollider]");
}

TEST_F(ColliderLinkPhysicsTest, ContactsWhileTheGameIsPausedDoNotCount) {
    Build();
    LoadToEnd();
    SceneObject& cutter = Sphere("Cutter", nullptr, {0, 0, 0}, true);
    cutter.AddComponent<ColliderLink>();
    SceneObject& blade = Sphere("Blade", nullptr, {5, 0, 0}, false);
    engine.Step();
    // Paused after the step but before the spheres meet, so the contact itself falls inside the
    // pause.
    core->TogglePause(true, false);
    blade.Tf().SetPosition({0.2f, 0, 0});
    engine.Step();
    // The contact still reaches the game and is recorded; only its verdict is false.
    EXPECT_EQ(Count("enter Blade false"), 1);
    EXPECT_EQ(Count("enter Blade true"), 0);
}

}  // namespace
}  // namespace Core::Testing
