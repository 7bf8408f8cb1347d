/*
 * Checks which components are offered for drawing and the state that drawing reads beside them.
 * Renderers, lights, decals, trails and texts enter a list for their own type, kept per engine,
 * and the tests switch objects and components on and off and compare that list. Further tests
 * cover the choice of the main light, world bounds, shader globals, the order of sorting layers
 * and the points a trail keeps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/graphics/DecalProjector.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/graphics/SortingLayers.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {
namespace {

class Lists : public EngineFixture {
protected:
    std::shared_ptr<Mesh> cube = MeshShapes::Cube();
    // Returns a reference to the list itself, so a call after a change sees the new contents, but
    // iterators taken before the change must not be reused.
    const std::vector<MeshRenderer*>& Meshes() { return RenderList<MeshRenderer>::Of(engine).Items(); }
    bool Listed(MeshRenderer& r) { return std::find(Meshes().begin(), Meshes().end(), &r) != Meshes().end(); }
    // The material is null on purpose: being listed depends on the active and enabled state, not
    // on having something to draw with.
    MeshRenderer& Add(const char* name, Transform* parent = nullptr) {
        return SceneObject::Create(name, parent).AddComponent<MeshRenderer>(cube, nullptr);
    }
};

TEST_F(Lists, RenderersJoinWhileActiveAndEnabledAndLeaveOtherwise) {
    MeshRenderer& a = Add("A");
    MeshRenderer& b = Add("B", &a.Object().Tf());
    MeshRenderer& c = Add("C");
    EXPECT_EQ(Meshes().size(), 3u);

    a.Object().SetActive(false);  // takes its child along
    EXPECT_FALSE(Listed(a));
    EXPECT_FALSE(Listed(b));
    EXPECT_TRUE(Listed(c));
    a.Object().SetActive(true);
    EXPECT_TRUE(Listed(a) && Listed(b));

    c.SetEnabled(false);
    EXPECT_FALSE(Listed(c));
    c.SetEnabled(true);
    EXPECT_TRUE(Listed(c));

    Destroy(b.Object());
    // The list is checked after an engine step, so the test does not rely on the object leaving in
    // the middle of the frame in which Destroy was called.
    engine.Step();
    EXPECT_EQ(Meshes().size(), 2u);
    EXPECT_TRUE(Listed(a) && Listed(c));
}

TEST_F(Lists, ManyRenderersLeaveInAnyOrderAndTheRestStayListedOnce) {
    std::vector<MeshRenderer*> all;
    for (int i = 0; i < 50; ++i) all.push_back(&Add("Blade"));
    // Leaving from the front, the middle and near the end exercises removal at many positions.
    // Multiples of 3 from 0 to 48 are 17 objects, so 50 − 17 = 33 stay.
    for (int i = 0; i < 50; i += 3) all[static_cast<size_t>(i)]->Object().SetActive(false);
    for (int i = 0; i < 50; ++i) {
        const bool expected = i % 3 != 0;
        // Counting finds a renderer that is listed twice as well as one that was lost, which a
        // plain search would not.
        EXPECT_EQ(std::count(Meshes().begin(), Meshes().end(), all[static_cast<size_t>(i)]), expected ? 1 : 0) << i;
    }
    EXPECT_EQ(Meshes().size(), 33u);
}

// The five components share one object, so an entry in the wrong list would show as a count other
// than 1, or as a mesh renderer where none was added.
TEST_F(Lists, EveryKindHasItsOwnList) {
    SceneObject& o = SceneObject::Create("Kinds");
    o.AddComponent<SpriteRenderer>("coin");
    o.AddComponent<TrailRenderer>();
    o.AddComponent<DecalProjector>();
    o.AddComponent<WorldText>("+1");
    o.AddComponent<Light>();
    EXPECT_EQ(RenderList<SpriteRenderer>::Of(engine).Count(), 1u);
    EXPECT_EQ(RenderList<TrailRenderer>::Of(engine).Count(), 1u);
    EXPECT_EQ(RenderList<DecalProjector>::Of(engine).Count(), 1u);
    EXPECT_EQ(RenderList<WorldText>::Of(engine).Count(), 1u);
    EXPECT_EQ(RenderList<Light>::Of(engine).Count(), 1u);
    EXPECT_EQ(RenderList<MeshRenderer>::Of(engine).Count(), 0u);
    o.SetActive(false);
    EXPECT_EQ(RenderList<SpriteRenderer>::Of(engine).Count() + RenderList<Light>::Of(engine).Count(), 0u);
}

TEST_F(Lists, TheMainLightIsTheBrightestActiveDirectionalOne) {
    EXPECT_EQ(Light::MainDirectional(engine), nullptr);
    Light& dim = SceneObject::Create("Dim").AddComponent<Light>(LightType::Directional, Color::White(), 0.5f);
    // The point light is far brighter than the others. It would win if brightness were compared
    // before the type was checked.
    SceneObject::Create("Lamp").AddComponent<Light>(LightType::Point, Color::White(), 5.0f);
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>(LightType::Directional, Color::White(), 1.0f);
    EXPECT_EQ(Light::MainDirectional(engine), &sun);
    sun.Object().SetActive(false);
    // With the sun inactive the next brightest directional light takes over, so a caller should
    // ask again instead of keeping the pointer. With no directional light at all the result is
    // null, as checked first.
    EXPECT_EQ(Light::MainDirectional(engine), &dim);
}

TEST_F(Lists, WorldBoundsFollowThePose) {
    MeshRenderer& r = Add("Box");
    r.Tf().SetPosition({10, 0, 0});
    r.Tf().SetLocalScale({2, 1, 1});
    r.Tf().SetRotation(Quat::Euler(0, 90, 0));  // the long side now runs along z
    // The unit cube is 2 long in x after scaling, and the quarter turn lays that length along z.
    // This gives 0 ± 1 in z and 10 ± 0.5 in x, so scale, then rotation, then position must be
    // applied in that order.
    const Bounds b = r.WorldBounds();
    EXPECT_NEAR(b.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(b.min.z, -1, 1e-4f);
    EXPECT_NEAR(b.max.z, 1, 1e-4f);
}

TEST_F(Lists, ShaderGlobalsAndSettingsBelongToTheEngine) {
    // The static setters take no engine, yet the value is found through Of(engine), so they write
    // to the engine of this fixture. A name that was not set reads as a default Vec4.
    ShaderGlobals::SetGlobalVector("_GLOBAL_POS", {1, 2, 3, 0});
    ShaderGlobals::SetGlobalFloat("_GLOBAL_RANGE", 1.085f);
    EXPECT_EQ(ShaderGlobals::Of(engine).GetVector("_GLOBAL_POS"), (Vec4{1, 2, 3, 0}));
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("_GLOBAL_RANGE"), 1.085f);
    EXPECT_EQ(ShaderGlobals::GetGlobalVector("_Unset"), (Vec4{}));
    {
        Engine other;  // a second engine starts clean
        EXPECT_FALSE(ShaderGlobals::Of(other).HasVector("_GLOBAL_POS"));
    }
    RenderSettings::Of(engine).clearColor = {0, 0, 0, 1};
    EXPECT_EQ(RenderSettings::Of(engine).clearColor, (Color{0, 0, 0, 1}));
}

TEST_F(Lists, SortingLayersKeepTheirDefinedOrderAndAppendUnknownNames) {
    SortingLayers::Define({"Background", "Default", "Foreground"});
    EXPECT_EQ(SortingLayers::Order("Background"), 0);
    EXPECT_EQ(SortingLayers::Order("Foreground"), 2);
    // An empty name stands for the default layer, which is at index 1 here. Asking for an unknown
    // name gives it the next free index, 3 after the three defined ones.
    EXPECT_EQ(SortingLayers::Order(""), 1);
    EXPECT_EQ(SortingLayers::Order("Overlay"), 3);
    SpriteRenderer& s = SceneObject::Create("S").AddComponent<SpriteRenderer>();
    s.SetSortingLayerName("Foreground");
    EXPECT_EQ(s.SortingLayerOrder(), 2);
    SortingLayers::Define({"UI"});
    EXPECT_EQ(SortingLayers::Order("Default"), 1);  // always kept
    SortingLayers::Define({});
}

TEST_F(Lists, TrailsRecordSpacedPointsAndForgetOldOnes) {
    TrailRenderer& t = SceneObject::Create("Trail").AddComponent<TrailRenderer>();
    t.time = 2;
    t.minVertexDistance = 0.5f;
    const float xs[] = {0, 0.2f, 0.6f, 1.2f};
    double now = 0;
    for (float x : xs) {
        t.Tf().SetPosition({x, 0, 0});
        // The time is passed in, so the test decides the age of each point without running the
        // engine. The calls come at 0, 0.4, 0.8 and 1.2 seconds.
        t.Record(now);
        now += 0.4;
    }
    ASSERT_EQ(t.Points().size(), 3u);  // 0.2 was too close to 0
    // Distance is measured from the last kept point, not the last call: 0.6 is compared with 0,
    // since 0.2 was dropped, and 1.2 with 0.6.
    EXPECT_FLOAT_EQ(t.Points()[1].position.x, 0.6f);
    // The object has not moved since the last call, so no point is added and the two from 0.8 and
    // 1.2 seconds remain.
    t.Record(2.1);  // the point recorded at 0 is now older than two seconds
    EXPECT_EQ(t.Points().size(), 2u);
    EXPECT_FLOAT_EQ(t.WidthAt(0.5f), 0.1f);
}

}  // namespace
}  // namespace Platform::Testing
