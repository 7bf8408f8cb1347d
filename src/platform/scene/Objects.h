#pragma once
// Free functions game code uses on the current engine: create, instantiate, destroy, find.
#include "platform/scene/Engine.h"

namespace Platform {

inline SceneObject& Instantiate(const Template& t, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(t, parent);
}
inline SceneObject& Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(t, position, rotation, parent);
}
// Takes effect at the end of the frame.
inline void Destroy(SceneObject& object) { Engine::Current().Destroy(object); }
inline void Destroy(Component& component) { Engine::Current().Destroy(component); }
// After `seconds` of scaled time.
inline void Destroy(SceneObject& object, float seconds) { Engine::Current().Destroy(object, seconds); }

template <class T>
T* FindFirst(bool includeInactive = false) {
    return Engine::Current().FindFirst<T>(includeInactive);
}
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return Engine::Current().FindAll<T>(includeInactive);
}

}  // namespace Platform
