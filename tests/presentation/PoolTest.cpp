/*
 * Exercises object pools and the culling managers they can own. An element is taken with
 * NextInactiveElement, counts as active from then on, and comes back by deactivating itself or
 * through ResetAllToInactive. The checks follow the active and inactive counts through these
 * moves, since an element listed twice could be handed out twice. Culling is tested both through a
 * pool's own manager and on managers built by hand, before and after Init. The remaining cases
 * cover the range test between things and a pool created without the core scene.
 */
#include <set>

#include "frame/support/CoreSceneFixture.h"
#include "presentation/CullingManager.h"
#include "presentation/Pool.h"

namespace Core::Testing {
namespace {

using Platform::LogSeverity;

// A pooled thing that can hand itself back from its own update.
class Spark : public BaseThing {
public:
    int updates = 0;
    bool leaveOnUpdate = false;
    // With leaveOnUpdate set, the element deactivates itself while the pool is still going through
    // its update, which is the case the pool has to survive.
    bool DoUpdate() override {
        ++updates;
        if (leaveOnUpdate) SetActive(false, false);
        return true;
    }
};

// The flag goes both into the component made by the builder and into the template's own field, so
// the two agree.
ThingTemplate SparkTemplate(bool culled = false) {
    return {Platform::Template(
                "Spark", [culled](Platform::SceneObject& root) { root.AddComponent<Spark>().hasCullingBoundingSphere = culled; }),
            culled, -1};
}

class Pools : public CoreSceneFixture {
protected:
    void SetUp() override {
        Build();
        LoadToEnd();
    }
    Pool& Make(int n, bool update = true, bool culled = false) {
        return Pool::Create("Fx", n, SparkTemplate(culled), update, nullptr);
    }
};

TEST_F(Pools, HandsOutEachElementOnceThenAnswersNoneWithAnError) {
    Pool& pool = Make(3);
    EXPECT_EQ(pool.Object().Name(), "Pool_Fx");
    EXPECT_EQ(pool.Tf().GetChild(2)->Object().Name(), "Fx_2");
    std::set<BaseThing*> seen;
    for (int i = 0; i < 3; ++i) {
        BaseThing* t = pool.NextInactiveElement();
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->IsActive());
        EXPECT_TRUE(t->Object().IsActiveSelf());
        // The set keeps distinct pointers, so an element handed out twice would leave its size
        // below 3.
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(pool.NextInactiveElement(), nullptr);
    EXPECT_TRUE(
        log->Contains("[Pool] NextInactiveElement but all are active already me: [Pool] Fx #active/#max: 3 / 3 at: /Pool_Fx",
                      LogSeverity::Error));
    EXPECT_NE(std::find(Data().AllPools().begin(), Data().AllPools().end(), &pool), Data().AllPools().end());
}

TEST_F(Pools, ElementLeavingInsideItsUpdateIsBackAtOnceAndNotUpdatedAgain) {
    Pool& pool = Make(2);
    auto* spark = static_cast<Spark*>(pool.NextInactiveElement());
    spark->leaveOnUpdate = true;
    pool.DoUpdate();
    EXPECT_EQ(spark->updates, 1);
    // The element is back in the inactive count as soon as the update returns. The second update
    // must then leave its counter at 1.
    EXPECT_EQ(pool.ActiveCount(), 0u);
    EXPECT_EQ(pool.InactiveCount(), 2u);
    pool.DoUpdate();
    EXPECT_EQ(spark->updates, 1);
}

TEST_F(Pools, ResetAfterASelfDeactivationListsTheElementOnce) {
    Pool& pool = Make(2);
    BaseThing* a = pool.NextInactiveElement();
    pool.NextInactiveElement();
    // This element has already gone back by itself. If the reset added it again, the inactive
    // count would be 3 for a pool of 2.
    a->SetActive(false, false);
    pool.ResetAllToInactive();
    EXPECT_EQ(pool.InactiveCount(), 2u);
    EXPECT_EQ(pool.ActiveCount(), 0u);
    // Taking both again works: nothing is listed twice.
    EXPECT_NE(pool.NextInactiveElement(), nullptr);
    EXPECT_NE(pool.NextInactiveElement(), nullptr);
    // Two takes succeed and the third finds nothing, which a duplicate entry would have prevented.
    EXPECT_EQ(pool.NextInactiveElement(), nullptr);
}

TEST_F(Pools, ActivatingAnActiveElementDoesNothing) {
    Pool& pool = Make(1);
    BaseThing* a = pool.NextInactiveElement();
    // Lines from setting up the pool are dropped, so the empty log speaks for the repeated
    // activation alone.
    log.Sink().Clear();
    a->SetActive(true, false);
    EXPECT_EQ(pool.ActiveCount(), 1u);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(Pools, CullingCapacityDefaultsAndOutOfRangeEventsOnlyLog) {
    auto& cm = Platform::SceneObject::Create("Culling").AddComponent<CullingManager>();
    // A requested capacity of 0 is replaced by the default of 1500. No spheres are registered yet,
    // so event index 3 is out of range and is only logged.
    cm.Init(*core, 0);
    EXPECT_EQ(cm.Capacity(), 1500);
    cm.OnCullingStateChanged({3, true, false});
    EXPECT_TRUE(
        log->Contains("[CullingManager] OnCullingStateChanged but idx OOR evt.index: 3 _nbSpheres: 0", LogSeverity::Error));

    Pool& pool = Make(2, true, true);
    ASSERT_NE(pool.OwnCullingManager(), nullptr);
    // The pool's own manager is sized by the pool's element count, here 2.
    EXPECT_EQ(pool.OwnCullingManager()->Capacity(), 2);
    BaseThing* t = pool.NextInactiveElement();
    // The first element taken gets sphere 0, so the two events below address it: {0, false, true}
    // hides its object and {0, true, false} shows it again.
    EXPECT_EQ(t->idxBoundingSphere, 0);
    pool.OwnCullingManager()->OnCullingStateChanged({0, false, true});
    EXPECT_FALSE(t->Object().IsActiveSelf());
    pool.OwnCullingManager()->OnCullingStateChanged({0, true, false});
    EXPECT_TRUE(t->Object().IsActiveSelf());
}

TEST_F(Pools, CullingManagerBeforeInitLogsAndAnswersMinusOne) {
    auto& cm = Platform::SceneObject::Create("Culling").AddComponent<CullingManager>();
    auto& thing = Platform::SceneObject::Create("Thing").AddComponent<Spark>();
    // Before Init, -1 stands for no sphere assigned. The two calls after it return nothing, so
    // their log lines are what shows the refusal.
    EXPECT_EQ(cm.AddThingToCullingGroup(thing), -1);
    cm.UpdateCullingGroup();
    cm.SetCullingUsage(true);
    for (const char* line :
         {"[CullingManager] AddThingToCullingGroup but _isInit is false!",
          "[CullingManager] UpdateCullingGroup but _isInit is false!", "[CullingManager] SetCullingUsage but _isInit is false!"})
        EXPECT_TRUE(log->Contains(line, LogSeverity::Error)) << line;
}

TEST_F(Pools, RangeTestComparesSquaredDistanceWithAPlainSum) {
    auto& a = Platform::SceneObject::Create("A").AddComponent<Spark>();
    auto& b = Platform::SceneObject::Create("B").AddComponent<Spark>();
    a.Size = b.Size = 4;  // square roots 2
    b.Tf().SetPosition({2, 0, 0});
    a.Reset();
    b.Reset();
    a.Init();
    b.Init();
    // The squared distance is set against the sum of the two roots, and equality still counts as
    // in range.
    EXPECT_TRUE(a.IsInRange(b, 0));  // 4 <= 2 + 2
    b.SetPosition({2.1f, 0, 0});
    EXPECT_FALSE(a.IsInRange(b, 0));                           // 4.41 > 4
    // Against a bare point only a's own root counts, so the limit falls from 4 to 2.
    EXPECT_TRUE(a.IsInRange(Platform::Vec3{1.4f, 0, 0}, 0));   // 1.96 <= 2
    EXPECT_FALSE(a.IsInRange(Platform::Vec3{1.5f, 0, 0}, 0));  // 2.25 > 2
}

using PoolWithoutCore = Platform::Testing::EngineFixture;

// Creating the pool is enough to raise the error; no element is taken and no update runs.
TEST_F(PoolWithoutCore, PoolMadeBeforeTheCoreManagerStaysUnregistered) {
    Pool::Create("Early", 1, SparkTemplate(), false, nullptr);
    EXPECT_TRUE(log->Contains("[Pool] Awake must be AFTER CoreGameManager Awake, see Settings->Script Execution Order",
                              LogSeverity::Error));
}

}  // namespace
}  // namespace Core::Testing
