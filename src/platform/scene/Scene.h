/*
 * Represents a loaded scene by the two ends of its root list; the links themselves sit in each
 * SceneObject. Searches walk the roots and let each one descend into its own children. Engine and
 * SceneObject maintain the list as friends. Destroying a Scene does not destroy its objects, so
 * Engine::UnloadScene empties it first.
 */
#pragma once
// A loaded scene: its registered index and name, and its root objects in creation order.
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace Platform {

class Scene {
public:
    Scene(int index, std::string name) : _index(index), _name(std::move(name)) {}
    // Objects point back to their scene by address, so a copy would share roots that do not refer
    // to it.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int Index() const { return _index; }
    const std::string& Name() const { return _name; }
    size_t RootCount() const { return _rootCount; }
    std::vector<SceneObject*> Roots() const;
    SceneObject* FindRoot(std::string_view name) const;

    template <class T>
    void CollectAll(bool includeInactive, std::vector<T*>& out) const {
        for (SceneObject* o = _first; o; o = o->_nextRoot) o->CollectInChildren<T>(includeInactive, out);
    }
    template <class T>
    T* FindFirst(bool includeInactive) const {
        for (SceneObject* o = _first; o; o = o->_nextRoot)
            if (T* p = o->GetInChildren<T>(includeInactive)) return p;
        return nullptr;
    }

private:
    friend class Engine;
    friend class SceneObject;
    void AddRoot(SceneObject& o);
    void RemoveRoot(SceneObject& o);

    int _index;
    std::string _name;
    SceneObject* _first = nullptr;
    SceneObject* _last = nullptr;
    size_t _rootCount = 0;
};

}  // namespace Platform
