// The static flag of objects and copies of components onto other objects.
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class Settings : public Component {
public:
    float speed = 1;
    std::string label = "default";
    Ref<SceneObject> target;
    int created = 0;

protected:
    void OnCreate() override { ++created; }
};

class StaticAndCopy : public EngineFixture {};

TEST_F(StaticAndCopy, ObjectsAreDynamicUntilMarkedStatic) {
    SceneObject& o = SceneObject::Create("Rock");
    EXPECT_FALSE(o.IsStatic());
    o.SetStatic(true);
    EXPECT_TRUE(o.IsStatic());
    o.Tf().SetPosition({1, 2, 3});  // a hint, not a lock
    EXPECT_EQ(o.Tf().Position(), (Vec3{1, 2, 3}));
    o.SetStatic(false);
    EXPECT_FALSE(o.IsStatic());
}

TEST_F(StaticAndCopy, ACopiedComponentHoldsTheOriginalsFieldsOnItsNewObject) {
    SceneObject& from = SceneObject::Create("From");
    SceneObject& to = SceneObject::Create("To");
    Settings& original = from.AddComponent<Settings>();
    original.speed = 4.5f;
    original.label = "fast";
    original.target = &from;
    original.SetEnabled(false);

    Settings& copy = to.AddComponentCopy(original);
    EXPECT_NE(&copy, &original);
    EXPECT_EQ(&copy.Object(), &to);
    EXPECT_EQ(to.Get<Settings>(), &copy);
    EXPECT_EQ(copy.speed, 4.5f);
    EXPECT_EQ(copy.label, "fast");
    EXPECT_EQ(copy.target.Get(), &from);
    EXPECT_FALSE(copy.IsEnabled());
    EXPECT_EQ(copy.created, 2);  // created once more, as a new component
    EXPECT_NE(copy.Slot(), original.Slot());

    // The two live apart: destroying the original leaves the copy.
    Ref<Settings> kept = copy;
    Destroy(original);
    engine.Step();
    EXPECT_EQ(from.Get<Settings>(), nullptr);
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept->label, "fast");
}

}  // namespace
}  // namespace Platform::Testing
