// The static-trigger load on Bullet alone: a collision world with a dynamic-tree broadphase,
// 40,000 static boxes on a 0.25 grid and 30 ghost spheres moved every step. With
// forceUpdateAllAabbs off, the per-step bounding-box pass skips the static objects.
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The collision world keeps plain pointers to the members above it and to the objects in the two
// vectors. The declaration order matters: what the world is built from must exist before it and
// outlive it.
struct World {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btGhostPairCallback ghostCallback;
    // Bullet takes half extents, so this is a box of 0.1 × 0.3 × 0.1. One shape serves all the
    // blades.
    btBoxShape blade{btVector3(0.05f, 0.15f, 0.05f)};
    btSphereShape cutter{0.6f};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btPairCachingGhostObject>> ghosts;

    World(int side, bool forceAll) {
        // Without this callback the broadphase does not tell ghost objects about their pairs, and
        // their overlap counts would stay at zero.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
        world.setForceUpdateAllAabbs(forceAll);
        for (int x = 0; x < side; ++x)
            for (int z = 0; z < side; ++z) {
                auto o = std::make_unique<btCollisionObject>();
                o->setCollisionShape(&blade);
                o->getWorldTransform().setOrigin(btVector3(x * 0.25f, 0.15f, z * 0.25f));
                o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
                // Turning the forced update off is not enough: a new object starts active, and the
                // pass would still visit it.
                if (!forceAll) o->setActivationState(ISLAND_SLEEPING);  // skipped by the bounding-box pass
                // The mask leaves out the static group, so blades never pair with one another.
                // Adding an object also computes its bounding box, which is why a sleeping blade
                // can still be found.
                world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                                         btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
                statics.push_back(std::move(o));
            }
        for (int i = 0; i < 30; ++i) {
            auto g = std::make_unique<btPairCachingGhostObject>();
            g->setCollisionShape(&cutter);
            g->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            world.addCollisionObject(g.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
            ghosts.push_back(std::move(g));
        }
    }
    // Takes the objects out while they are still alive. The vectors are destroyed before the
    // world, whose own destructor goes through the objects it still holds.
    ~World() {
        for (auto& g : ghosts) world.removeCollisionObject(g.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
    // Moves each ghost along a circle of radius 2, then runs one detection pass. The centres form
    // 6 columns and 5 rows between 10% and 90% of the extent: for 50 units, x = 5, 13, 21, 29, 37,
    // 45 and z = 5, 15, 25, 35, 45.
    void Step(int frame, float extent) {
        for (int i = 0; i < 30; ++i) {
            const float a = frame * 0.04f + static_cast<float>(i);
            const float cx = extent * (0.1f + 0.8f * static_cast<float>(i % 6) / 5),
                        cz = extent * (0.1f + 0.8f * static_cast<float>(i / 6) / 4);
            ghosts[static_cast<size_t>(i)]->getWorldTransform().setOrigin(
                btVector3(cx + 2 * std::cos(a), 0.3f, cz + 2 * std::sin(a)));
            // Writing the transform does not move the object's entry in the broadphase; this call
            // does.
            world.updateSingleAabb(ghosts[static_cast<size_t>(i)].get());
        }
        world.performDiscreteCollisionDetection();
        int overlaps = 0;
        // Ghosts count overlapping bounding boxes, not exact contacts between the shapes.
        for (auto& g : ghosts) overlaps += g->getNumOverlappingObjects();
        benchmark::DoNotOptimize(overlaps);
    }
};

void BulletStep(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)), state.range(1) != 0);
    int frame = 0;
    // Untimed steps first: the ghosts are created at the origin and have to spread over the lawn.
    for (int i = 0; i < 5; ++i) w.Step(++frame, static_cast<float>(state.range(0)) * 0.25f);
    for (auto _ : state) w.Step(++frame, static_cast<float>(state.range(0)) * 0.25f);
}
// A side of 200 makes 40,000 boxes and 400 makes 160,000. Only the smaller lawn also runs with the
// forced update.
BENCHMARK(BulletStep)
    ->Args({200, 1})
    ->Args({200, 0})
    ->Args({400, 0})
    ->ArgNames({"side", "forceAllAabbs"})
    ->Unit(benchmark::kMillisecond);

void BulletInsert(benchmark::State& state) {
    for (auto _ : state) {
        // The world goes out of scope within the iteration, so removing and freeing the 40,000
        // objects is timed along with inserting them.
        World w(200, false);
        benchmark::DoNotOptimize(w.statics.size());
    }
}
BENCHMARK(BulletInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
