/*
 * Keeps a scene's roots in a doubly linked list threaded through the objects themselves, in the
 * order they were added. Adding and removing take constant time and allocate nothing.
 */
#include "platform/scene/Scene.h"

namespace Platform {

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(_rootCount);
    for (SceneObject* o = _first; o; o = o->_nextRoot) out.push_back(o);
    return out;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (SceneObject* o = _first; o; o = o->_nextRoot)
        if (o->Name() == name) return o;
    return nullptr;
}

void Scene::AddRoot(SceneObject& o) {
    o._scene = this;
    o._prevRoot = _last;
    o._nextRoot = nullptr;
    if (_last) _last->_nextRoot = &o;
    else _first = &o;
    _last = &o;
    ++_rootCount;
}

// The object must be in this scene's list: one with no neighbours is taken for the sole root, and
// both ends are cleared. Its _scene is left for the caller to update.
void Scene::RemoveRoot(SceneObject& o) {
    if (o._prevRoot) o._prevRoot->_nextRoot = o._nextRoot;
    else _first = o._nextRoot;
    if (o._nextRoot) o._nextRoot->_prevRoot = o._prevRoot;
    else _last = o._prevRoot;
    o._prevRoot = o._nextRoot = nullptr;
    --_rootCount;
}

}  // namespace Platform
