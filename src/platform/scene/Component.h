#pragma once
// Base of everything attached to a scene object. The engine calls the virtual callbacks; a
// component pays per frame only for the per-frame callbacks it overrides.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"

namespace Platform {

class SceneObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;

class Component : public Trackable {
public:
    Component() = default;
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *_object; }
    Transform& Tf() const;
    std::string TypeName() const;
    std::string Path() const;

    // A disabled component gets no per-frame callbacks; enabling it again counts as an activation.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, created, on an object active in the hierarchy and not being destroyed.
    bool IsActiveAndEnabled() const { return _active; }
    bool IsDestroyQueued() const { return _destroyQueued; }

    // Runs the routine at once up to its first wait. Refused (empty handle) on an inactive component.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    int RoutineCount() const { return static_cast<int>(_routineCount); }

    // Contact callbacks are delivered by the physics server to every component of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

protected:
    // A copy is a new, unattached component with the original's enabled switch: only the
    // subclass's fields are copied (SceneObject::AddComponentCopy).
    Component(const Component& other) : Trackable(), _enabled(other._enabled) {}

    virtual void OnCreate() {}      // inside Instantiate / AddComponent, after authored values are set
    virtual void OnActivate() {}    // every time it becomes active in the hierarchy
    virtual void OnFirstFrame() {}  // once, before its first OnFrame
    virtual void OnFrame();         // the base versions tell the engine they need no visits
    virtual void OnFixedStep();
    virtual void OnLateFrame();
    virtual void OnDeactivate() {}
    virtual void OnDestroyed() {}

private:
    friend class Engine;
    friend class SceneObject;
    friend class RoutineScheduler;

    enum : uint8_t { kFrame = 1, kFixed = 2, kLate = 4 };

    // The per-frame callbacks T overrides, known when it is added: the others are never visited.
    // A callback T redeclares out of reach of this check counts as overridden; the first call
    // of a base version still takes the component off its list.
    template <class T>
    static constexpr uint8_t WantedCallbacks() {
        uint8_t wants = 0;
        if constexpr (requires { &T::OnFrame; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) wants |= kFrame;
        } else {
            wants |= kFrame;
        }
        if constexpr (requires { &T::OnFixedStep; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) wants |= kFixed;
        } else {
            wants |= kFixed;
        }
        if constexpr (requires { &T::OnLateFrame; }) {
            if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) wants |= kLate;
        } else {
            wants |= kLate;
        }
        return wants;
    }

    SceneObject* _object = nullptr;
    int32_t _slots[3] = {-1, -1, -1};  // positions in the engine's frame, fixed-step and late lists
    uint32_t _routineCount = 0;
    uint8_t _wants = kFrame | kFixed | kLate;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    bool _destroyQueued = false;
};

}  // namespace Platform
