/*
 * Carries out the object changes that involve the engine or a scene: creation, activation,
 * attaching components and moving within the hierarchy. An object is linked either into its
 * parent's children or into a scene's root list, and moves leave the old place before joining the
 * new one. The engine is told once the object's own state is up to date.
 */
#include "platform/scene/SceneObject.h"

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace Platform {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Engine::Current().CreateObject(std::move(name), parent);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        Log::Error("[SceneObject] layer out of range on " + Path() + ": " + std::to_string(layer));
        return;
    }
    // The range check must come before this cast, which would turn 256 into 0.
    _layer = static_cast<uint8_t>(layer);
}

void SceneObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : _tf.Children()) c->Object().SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // An object being torn down only records the flag; its hierarchy is not refreshed.
    if (_dying) return;
    Engine::Current().RefreshHierarchy(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    // Taken before the move below, which leaves c empty.
    Component& ref = *c;
    ref._object = this;
    _components.push_back(std::move(c));
    Engine::Current().OnComponentAttached(ref);
}

// This free function has no access to the private _scene, so member functions pass in a lambda
// that does.
static void SetSceneRecursive(SceneObject& o, Scene* scene, void (*assign)(SceneObject&, Scene*)) {
    assign(o, scene);
    for (Transform* c : o.Tf().Children()) SetSceneRecursive(c->Object(), scene, assign);
}

void SceneObject::Reparent(Transform* parent) {
    if (_tf._parent) _tf.Detach();
    else if (_scene) _scene->RemoveRoot(*this);
    // A child takes its parent's scene; an object that becomes a root stays in the scene it had.
    Scene* scene = parent ? parent->Object()._scene : _scene;
    if (parent) {
        _tf._parent = parent;
        parent->_children.push_back(&_tf);
    } else {
        if (!scene) scene = Engine::Current().ActiveScene();
        scene->AddRoot(*this);
    }
    if (scene != _scene) SetSceneRecursive(*this, scene, [](SceneObject& o, Scene* s) { o._scene = s; });
    if (!_dying) Engine::Current().RefreshHierarchy(*this);
}

void SceneObject::KeepAcrossLoads() {
    SceneObject& root = _tf.Root().Object();
    if (&root != this) Log::Warning("[SceneObject] " + Path() + " is not a root: its root is kept across loads");
    Scene& kept = Engine::Current().KeptScene();
    if (root._scene == &kept) return;
    if (root._scene) root._scene->RemoveRoot(root);
    kept.AddRoot(root);
    // AddRoot updated only the root's own _scene, so the descendants are brought along here.
    SetSceneRecursive(root, &kept, [](SceneObject& o, Scene* s) { o._scene = s; });
}

int SceneObject::RootIndex() const {
    if (!_scene) return 0;
    int i = 0;
    // Counts the roots before this one, so the third root gets 2; the cost grows with its
    // position.
    for (const SceneObject* o = _prevRoot; o; o = o->_prevRoot) ++i;
    return i;
}

}  // namespace Platform
