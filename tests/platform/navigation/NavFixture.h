#pragma once
// A headless engine with a navigation server, and a small level: a floor, a ramp up to a ledge,
// a gap, and a far ledge that only a link reaches.
#include <memory>

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavLink.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"

namespace Platform::Testing {

class NavFixture : public EngineFixture {
protected:
    NavigationServer nav{engine};

    SceneObject& Solid(const std::string& name, Transform& parent, Vec3 center, Vec3 size) {
        SceneObject& o = SceneObject::Create(name, &parent);
        o.Tf().SetPosition(center);
        o.AddComponent<BoxCollider>(size);
        return o;
    }

    // Floor top at y 0 for x in [-5, 5]; a ramp climbs 2 units to x 10.5; ledge B up to x 16;
    // gap to x 18; ledge C to x 24. All 6 units deep around z 0 (the ramp 4).
    NavSurface& BuildLevel(bool withLink) {
        level = &SceneObject::Create("Level");
        Solid("Floor", level->Tf(), {0, -0.5f, 0}, {10, 1, 10});
        auto ramp = std::make_shared<CollisionMesh>();
        ramp->vertices = {{5, 0, -2}, {5, 0, 2}, {10.5f, 2, 2}, {10.5f, 2, -2}};
        ramp->indices = {0, 1, 2, 0, 2, 3};
        SceneObject& r = SceneObject::Create("Ramp", &level->Tf());
        r.AddComponent<MeshCollider>(ramp);
        Solid("LedgeB", level->Tf(), {13.25f, 1, 0}, {5.5f, 2, 6});
        Solid("LedgeC", level->Tf(), {21, 1, 0}, {6, 2, 6});
        if (withLink) AddLink();
        NavSurface& s = level->AddComponent<NavSurface>();
        return s;
    }

    NavLink& AddLink() {
        SceneObject& o = SceneObject::Create("GapLink", &level->Tf());
        o.Tf().SetPosition({17, 2, 0});
        NavLink& l = o.AddComponent<NavLink>();
        l.SetStartPoint({-1.8f, 0, 0});
        l.SetEndPoint({1.8f, 0, 0});
        return l;
    }

    NavAgent& Agent(Vec3 at, const std::string& name = "Agent") {
        SceneObject& o = SceneObject::Create(name);
        o.Tf().SetPosition(at);
        return o.AddComponent<NavAgent>();
    }

    // Steps until the agent is within `within` of `target` or `maxFrames` ran; the frames it took.
    int RunUntilNear(NavAgent& a, Vec3 target, float within, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (Vec3::Distance(a.Tf().Position(), target) < within) return f;
            engine.Step();
        }
        return maxFrames;
    }

    SceneObject* level = nullptr;
};

}  // namespace Platform::Testing
