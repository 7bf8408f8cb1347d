// Objects and components from creation to destruction: creating objects and building templates,
// the batched OnCreate then OnActivate, activation through the hierarchy, the per-frame lists a
// component is on, and the end-of-frame destruction queues.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/ExceptionReport.h"

namespace Platform {

// Every component callback runs behind this boundary: an exception is reported and abandons only
// that callback.
void Engine::Invoke(Component& c, void (Component::*callback)(), const char* name) {
    try {
        (c.*callback)();
    } catch (...) {
        ReportException(std::current_exception(), name, &c);
    }
}

// The object is a raw allocation that DestroyNow deletes. With a parent it joins that parent's
// scene and child list; without one it becomes a root of the target scene.
SceneObject& Engine::CreateObject(std::string name, Transform* parent) {
    auto* o = new SceneObject(std::move(name));
    ++_objectCount;
    if (parent) {
        SceneObject& p = parent->Object();
        o->_scene = p._scene;
        o->_tf._parent = parent;
        parent->_children.push_back(&o->_tf);
        // The new object has no components yet, so the flag can be copied without any callback.
        // Components attached under an inactive parent then get OnCreate but no OnActivate.
        o->_activeInHierarchy = p._activeInHierarchy;
        o->_tf.MarkDirty();
    } else {
        TargetScene().AddRoot(*o);
    }
    return *o;
}

// Batches nest, and the returned mark separates them. If an outer build has queued 3 components
// when a template instantiates another, the inner mark is 3; its EndBatch handles entries from 3
// on and trims back to 3, leaving the outer ones waiting.
size_t Engine::BeginBatch() {
    ++_batchDepth;
    return _pendingCreate.size();
}

void Engine::EndBatch(size_t mark) {
    // Leaving the batch before the callbacks means that, at the outermost level, a component
    // attached from OnCreate is created at once instead of being queued.
    --_batchDepth;
    const size_t end = _pendingCreate.size();
    // All creations first, so a component's activation can rely on its siblings being created.
    for (size_t i = mark; i < end; ++i) CreateComponent(*_pendingCreate[i]);
    for (size_t i = mark; i < end; ++i) UpdateActivation(*_pendingCreate[i]);
    _pendingCreate.resize(mark);
}

void Engine::OnComponentAttached(Component& c) {
    if (_batchDepth > 0) {
        _pendingCreate.push_back(&c);
        return;
    }
    CreateComponent(c);
    UpdateActivation(c);
}

// The flag is set before the call, so OnCreate runs once per component, even if it throws or
// re-enters here. Activity plays no part.
void Engine::CreateComponent(Component& c) {
    if (c._created) return;
    c._created = true;
    Invoke(c, &Component::OnCreate, "OnCreate");
}

// A negative slot means the component is not on that list, so repeated calls add no duplicates.
// Slots 0, 1 and 2 must match the ones RunPass is given. A bit cleared by a base callback keeps
// the component off that list on later activations too.
void Engine::Register(Component& c) {
    if ((c._wants & Component::kFrame) && c._slots[0] < 0) _frameList.Add(c, c._slots[0]);
    if ((c._wants & Component::kFixed) && c._slots[1] < 0) _fixedList.Add(c, c._slots[1]);
    if ((c._wants & Component::kLate) && c._slots[2] < 0) _lateList.Add(c, c._slots[2]);
}

void Engine::Unregister(Component& c) {
    if (c._slots[0] >= 0) _frameList.Remove(c._slots[0]);
    if (c._slots[1] >= 0) _fixedList.Remove(c._slots[1]);
    if (c._slots[2] >= 0) _lateList.Remove(c._slots[2]);
}

// Derives the wanted state from all the flags and acts only on a change, so callers may call it
// after touching any one of them. Enabling a component under an inactive object, for example,
// gives false against false and does nothing.
void Engine::UpdateActivation(Component& c) {
    bool want = c._created && c._enabled && !c._destroyQueued && c._object->_activeInHierarchy;
    if (want == c._active) return;
    c._active = want;
    if (want) {
        Register(c);
        // A component switched off and on before its first frame is queued twice; RunFirstFrames
        // skips entries that are inactive or already started, so OnFirstFrame still runs once.
        if (!c._started) _pendingStart.emplace_back(&c);
        Invoke(c, &Component::OnActivate, "OnActivate");
    } else {
        Unregister(c);
        _routines.StopAll(c);
        Invoke(c, &Component::OnDeactivate, "OnDeactivate");
    }
}

void Engine::RefreshHierarchy(SceneObject& root) {
    // First settle every flag of the subtree, then call out: a callback that changes activation
    // again finds a consistent tree, and each component re-reads the latest truth.
    std::vector<Component*> changed;
    std::function<void(SceneObject&, bool)> walk = [&](SceneObject& o, bool parentActive) {
        bool now = parentActive && o._activeSelf;
        // Descendants depend on this object only through this flag, so an unchanged flag ends the
        // walk. Under a root being switched off, a child that was already off itself keeps its
        // whole branch untouched.
        if (now == o._activeInHierarchy) return;
        o._activeInHierarchy = now;
        for (auto& c : o._components) changed.push_back(c.get());
        for (Transform* t : o._tf._children) walk(t->Object(), now);
    };
    Transform* parent = root._tf._parent;
    walk(root, parent ? parent->Object()._activeInHierarchy : true);
    for (Component* c : changed) UpdateActivation(*c);
}

SceneObject& Engine::Instantiate(const Template& t, Transform* parent) { return Build(t, parent, nullptr); }

SceneObject& Engine::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    std::pair<Vec3, Quat> pose{position, rotation};
    return Build(t, parent, &pose);
}

SceneObject& Engine::Build(const Template& t, Transform* parent, const std::pair<Vec3, Quat>* pose) {
    size_t mark = BeginBatch();
    SceneObject& root = CreateObject(t.Name(), parent);
    root._components.reserve(t.RootComponentsHint());
    try {
        t.Build(root);
    } catch (...) {
        ReportException(std::current_exception(), ("building template " + t.Name()).c_str(), nullptr);
    }
    t.NoteRootComponents(root._components.size());
    // The pose is applied before the batch ends, so the queued components' OnCreate and OnActivate
    // already see the final position.
    if (pose) root._tf.SetPositionAndRotation(pose->first, pose->second);
    EndBatch(mark);
    return root;
}

// Only queues: the object and its components keep running until DestroyQueued at the end of the
// frame, and repeated requests are ignored.
void Engine::Destroy(SceneObject& object) {
    if (object._destroyQueued) return;
    object._destroyQueued = true;
    _destroyQueue.emplace_back(&object);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds <= 0) return Destroy(object);
    // Due in scaled game time: 2 seconds requested at time 10 gives 12, and the first frame ending
    // at 12 or later destroys the object. A time scale of zero holds it off.
    _delayed.push_back({Ref<SceneObject>(&object), _time.time + delaySeconds});
}

void Engine::Destroy(Component& component) {
    if (component._destroyQueued) return;
    component._destroyQueued = true;
    _componentDestroyQueue.emplace_back(&component);
}

void Engine::DestroyQueued() {
    // Callbacks may queue more; keep going until nothing is left.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> comps;
        // Swapping into a local keeps the loop valid while callbacks queue more. The handles come
        // back null for whatever an earlier entry already destroyed, such as a child queued along
        // with its parent.
        comps.swap(_componentDestroyQueue);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(*c);
        std::vector<Ref<SceneObject>> objs;
        objs.swap(_destroyQueue);
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyNow(*o);
    }
}

void Engine::DestroyComponentNow(Component& c) {
    c._destroyQueued = true;
    UpdateActivation(c);
    // UpdateActivation returns early for a component that was already inactive, so its routines
    // are stopped here, as are any that OnDeactivate started.
    _routines.StopAll(c);
    if (c._created) Invoke(c, &Component::OnDestroyed, "OnDestroyed");
    auto& list = c._object->_components;
    // Looked up only after the callbacks, which may have changed the list. Erasing the entry frees
    // the component, so c must not be used afterwards.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> doomed;
    auto collect = [&doomed](SceneObject& top) {
        std::vector<SceneObject*> stack{&top};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (o->_dying) continue;
            o->_dying = true;
            doomed.push_back(o);
            auto& ch = o->_tf._children;
            // Children are pushed in reverse so they pop in sibling order: A with children B and
            // C, where B has child D, gives A, B, D, C.
            for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->Object());
        }
    };
    size_t done = 0;
    collect(root);
    // Callbacks may add children to a dying object; those die with it.
    while (done < doomed.size()) {
        size_t end = doomed.size();
        for (size_t i = done; i < end; ++i) {
            doomed[i]->_destroyQueued = true;
            doomed[i]->_activeInHierarchy = false;
        }
        for (size_t i = done; i < end; ++i)
            for (size_t k = 0; k < doomed[i]->_components.size(); ++k) {
                Component& c = *doomed[i]->_components[k];
                // With this flag set, UpdateActivation can only settle on inactive, and a Destroy
                // call from a callback is ignored.
                c._destroyQueued = true;
                UpdateActivation(c);
                _routines.StopAll(c);
            }
        for (size_t i = done; i < end; ++i)
            for (size_t k = 0; k < doomed[i]->_components.size(); ++k) {
                Component& c = *doomed[i]->_components[k];
                if (c._created) Invoke(c, &Component::OnDestroyed, "OnDestroyed");
            }
        done = end;
        collect(root);
    }
    if (root._tf._parent) root._tf.Detach();
    else if (root._scene) root._scene->RemoveRoot(root);
    for (SceneObject* o : doomed) {
        --_objectCount;
        delete o;
    }
}

}  // namespace Platform
