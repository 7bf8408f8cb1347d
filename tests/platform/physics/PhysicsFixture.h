#pragma once
// A headless engine with a physics server, and a component that counts the contacts it hears.
#include <map>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/time/Time.h"

namespace Platform::Testing {

class PhysicsFixture : public EngineFixture {
protected:
    // One physics step per frame, so that a test reads the contacts of each frame it steps.
    PhysicsFixture() { Time::SetFixedStep(1.0f / 60); }
    PhysicsServer physics{engine};

    SceneObject& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false, Vec3 euler = {}) {
        SceneObject& o = SceneObject::Create(name);
        o.Tf().SetPosition(position);
        o.Tf().SetEulerAngles(euler);
        o.AddComponent<BoxCollider>(size).SetTrigger(trigger);
        return o;
    }
    SceneObject& Sphere(const std::string& name, Vec3 position, float radius, bool trigger = false) {
        SceneObject& o = SceneObject::Create(name);
        o.Tf().SetPosition(position);
        o.AddComponent<SphereCollider>(radius).SetTrigger(trigger);
        return o;
    }
};

// Counts contacts by kind and by the other object's name.
class ContactCounter : public Component {
public:
    std::map<std::string, int> enters, stays, exits, collisions, enters2D;
    Collision lastCollision;
    int Total(const std::map<std::string, int>& m) const {
        int n = 0;
        for (auto& [k, v] : m) n += v;
        return n;
    }
    void OnTriggerEnter(Collider& o) override { ++enters[o.Object().Name()]; }
    void OnTriggerStay(Collider& o) override { ++stays[o.Object().Name()]; }
    void OnTriggerExit(Collider& o) override { ++exits[o.Object().Name()]; }
    void OnTriggerEnter2D(Collider2D& o) override { ++enters2D[o.Object().Name()]; }
    void OnCollisionEnter(const Collision& c) override {
        ++collisions[c.collider->Object().Name()];
        lastCollision = c;
    }
};

}  // namespace Platform::Testing
