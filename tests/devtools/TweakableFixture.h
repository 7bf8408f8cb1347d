/*
 * Sets up a live manager and components whose fields are described to it, for tests that edit
 * those fields through rows. A component lists its fields in DescribeFields and marks the editable
 * ones. Mower registers itself on its first frame and unregisters when destroyed, so the engine
 * must step before its rows can be looked up. Cart doesn't, and has to be added by hand.
 */
#pragma once
// A tweakable manager with a shown list, and a component with one marked field of each kind.
#include <gtest/gtest.h>

#include <string>

#include "devtools/Tweakable.h"
#include "devtools/TweakableDisplayer.h"
#include "devtools/TweakableManager.h"
#include "platform/fields/HasFields.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace Core::Testing {

// Leaves out 2 on purpose of the tests: the position of a member in a list of options then differs
// from its value.
enum class Mood { Calm = 0, Busy = 1, Angry = 3 };
// Indexed by value, so the gap at 2 needs an empty name.
inline constexpr std::array<std::string_view, 4> kMoodNames{"Calm", "Busy", "", "Angry"};

class Mower : public Platform::Component, public Platform::HasFields {
public:
    float speed = 1;
    int count = 41;
    float wide = 0;
    int steps = 0;
    bool on = true;
    std::string label = "lawn";
    double precise = 0.5;
    int64_t big = 0;
    uint32_t positive = 7;
    Mood mood = Mood::Busy;
    Platform::Ref<Platform::SceneObject> target;
    int unmarked = 5;
    // One variable for all mowers and all tests. A test that changes it must set it back to 3.
    static inline float shared = 3;

    // The order here is the order of the rows, and a test picks count by its position 1. Add new
    // fields with that in mind.
    void DescribeFields(Platform::FieldList& f) const override {
        f.Add("speed", &Mower::speed, Tweakable());
        f.Add("count", &Mower::count, Tweakable());
        f.Add("wide", &Mower::wide, Tweakable(2.5f));
        f.Add("steps", &Mower::steps, Tweakable(2.5f));
        f.Add("on", &Mower::on, Tweakable());
        f.Add("label", &Mower::label, Tweakable());
        f.Add("precise", &Mower::precise, Tweakable());
        f.Add("big", &Mower::big, Tweakable());
        f.Add("positive", &Mower::positive, Tweakable());
        f.AddEnum("mood", &Mower::mood, kMoodNames, Tweakable());
        f.Add("target", &Mower::target, Tweakable());
        f.Add("unmarked", &Mower::unmarked);
        f.AddStatic<Mower>("shared", &shared, Tweakable(5));
    }

protected:
    void OnFirstFrame() override { TweakableManager::Register(*this); }
    void OnDestroyed() override { TweakableManager::Unregister(*this); }
};

// Two marked fields, one of a type no row can edit.
class Cart : public Platform::Component, public Platform::HasFields {
public:
    // Marked like the other field, but no row can be made for this type.
    Platform::Vec3 where{};
    float load = 2;
    void DescribeFields(Platform::FieldList& f) const override {
        f.Add("where", &Cart::where, Tweakable());
        f.Add("load", &Cart::load, Tweakable());
    }
};

class TweakableTest : public Platform::Testing::EngineFixture {
protected:
    Platform::SceneObject& list = Platform::SceneObject::Create("List");
    // Must stay below list: members are initialised in order of declaration, and MakeManager takes
    // the address of list.
    TweakableManager& manager = MakeManager();

    TweakableManager& MakeManager() {
        auto& m = Platform::SceneObject::Create("TweakableManager").AddComponent<TweakableManager>();
        m.UIContainer = &list;
        return m;
    }
    // A mower that registered on its first frame.
    Mower& StartMower(const char* name = "Mower") {
        Mower& m = Platform::SceneObject::Create(name).AddComponent<Mower>();
        // Runs the first frame, where the mower registers.
        engine.Step();
        return m;
    }
    TweakableDisplayer& Row(const Platform::Component& c, const std::string& field) {
        // Matches the dot and both tags around the name, so looking for "on" can't find a longer
        // name that contains it.
        for (TweakableDisplayer* r : manager.RowsOf(c))
            if (r->descripion->GetText().find(".<color=#ff00ff>" + field + "</color>") != std::string::npos) return *r;
        throw std::runtime_error("no row for " + field);
    }
};

}  // namespace Core::Testing
