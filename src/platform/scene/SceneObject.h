#pragma once
// A node of the scene: name, tag, layer, activation, a transform and owned components.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ComponentList.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Scene;

class SceneObject final : public Trackable {
public:
    // A new root object in the scene being built (or the active scene), or a child of `parent`.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return Tags::Name(_tag); }
    void SetTag(std::string_view tag) { _tag = Tags::Intern(tag); }
    // The same with a tag interned once beforehand (objects made by the ten thousand).
    void SetTagId(uint16_t tagId) { _tag = tagId; }
    bool CompareTag(std::string_view tag) const { return Tag() == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    bool IsDestroyQueued() const { return _destroyQueued; }

    Transform& Tf() { return _tf; }
    const Transform& Tf() const { return _tf; }
    Scene* GetScene() const { return _scene; }
    std::string Path() const { return _tf.Path(); }

    // A hint that the object never moves (batching and baking tools read it); nothing in the
    // engine refuses to move a static object.
    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { _isStatic = isStatic; }

    // Keeps the object's root (and so the object) when another scene is loaded alone.
    void KeepAcrossLoads();

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Platform::Component");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        c->_wants = Component::WantedCallbacks<T>();
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }

    // A new T on this object holding a copy of every field of `original` (another object's
    // component, usually); it is created like any added component.
    template <class T>
    T& AddComponentCopy(const T& original) {
        static_assert(std::is_copy_constructible_v<T>, "a copied component needs copyable fields");
        return AddComponent<T>(original);
    }

    template <class T>
    T* Get() const {
        // A final type has no subclasses: its exact type is the only match, and comparing types
        // is far cheaper than a cast that fails through every other component's bases.
        if constexpr (std::is_final_v<T>) {
            for (auto& c : _components) {
                Component& component = *c;
                if (typeid(component) == typeid(T)) return static_cast<T*>(&component);
            }
        } else {
            for (auto& c : _components)
                if (auto* p = dynamic_cast<T*>(c.get())) return p;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        return out;
    }
    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (T* p = Get<T>()) return p;
        for (Transform* c : _tf.Children())
            if (T* p = c->Object().GetInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(includeInactive, out);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetInParents(bool includeInactive = false) const {
        for (const Transform* t = &_tf; t; t = t->Parent()) {
            const SceneObject& o = t->Object();
            if (!includeInactive && !o._activeInHierarchy) continue;
            if (T* p = o.Get<T>()) return p;
        }
        return nullptr;
    }
    template <class T>
    void CollectInChildren(bool includeInactive, std::vector<T*>& out) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* p = dynamic_cast<T*>(c.get())) out.push_back(p);
        for (Transform* c : _tf.Children()) c->Object().CollectInChildren<T>(includeInactive, out);
    }

    // A direct child by name, or a descendant by an "a/b" path.
    SceneObject* FindChild(std::string_view pathOrName) const {
        Transform* t = _tf.Find(pathOrName);
        return t ? &t->Object() : nullptr;
    }

    const ComponentList& Components() const { return _components; }
    int RootIndex() const;

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;

    explicit SceneObject(std::string name) : _name(std::move(name)), _tf(*this) {}
    ~SceneObject() = default;
    void Attach(std::unique_ptr<Component> c);
    void Reparent(Transform* parent);

    std::string _name;
    Transform _tf;
    ComponentList _components;
    Scene* _scene = nullptr;
    SceneObject* _prevRoot = nullptr;
    SceneObject* _nextRoot = nullptr;
    uint16_t _tag = Tags::Untagged;
    uint8_t _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyQueued = false;
    bool _isStatic = false;
    bool _dying = false;  // torn down at this end of frame
};

}  // namespace Platform
