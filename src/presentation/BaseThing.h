#pragma once
// Base of every code-managed scene object: one life cycle (init, reset, update, show, hide,
// activate), a cached position with its initial values, a size for range tests and an optional
// bounding sphere for visibility culling.
#include <string>

#include "platform/math/Vec.h"
#include "platform/render/BoundingSphere.h"
#include "platform/scene/Component.h"
#include "platform/scene/Objects.h"

namespace Core {

class Pool;

class BaseThing : public Platform::Component {
public:
    float Size = 0.4f;
    bool hasCullingBoundingSphere = false;
    int idxBoundingSphere = -1;
    Platform::BoundingSphere boundingSphere;

    virtual void SaveAndSerializeEditor() {}
    virtual void Init();
    virtual void Reset();
    virtual bool DoUpdate() { return true; }
    virtual bool DoFixedUpdate() { return true; }
    virtual void SetActive(bool isActive_, bool isFromPool);
    virtual bool Show();
    virtual bool Hide(bool isNeedRememberAlreadyHidden_);
    virtual bool IsVisible() const;
    virtual void DoGizmo(bool /*isSelected_*/) {}
    virtual std::string InfoEditor() const;
    virtual std::string ToString() const;

    Platform::Vec3 Position() const { return _pos; }
    void SetPosition(Platform::Vec3 value);
    Platform::Vec3 PosInit() const { return _posInit; }
    Platform::Vec3 PosLocalInit() const { return _posLocalInit; }
    Core::Pool* Pool() const { return _pool; }
    void SetPool(Core::Pool* pool) { _pool = pool; }
    bool IsActive() const { return _isActive; }

    bool IsInRange(const BaseThing& otherThing_, float marginFactor_) const;
    bool IsInRange(Platform::Vec3 point_, float marginFactor_) const;

    // Copies the template into the scene, takes its T and initialises it.
    template <class T>
    static T* CreateAndInit(const Platform::Template& objPrefabFrom_) {
        T* thing = Platform::Instantiate(objPrefabFrom_).Get<T>();
        if (thing) thing->Init();
        return thing;
    }

protected:
    void SetIsActive(bool active) { _isActive = active; }
    void RefreshSphere();

    Platform::Vec3 _pos{};
    Platform::Vec3 _posInit{};
    Platform::Vec3 _posLocalInit{};
    float _sizeSqrt = 0;
    Core::Pool* _pool = nullptr;
    bool _isActive = false;
};

std::string VectorText(Platform::Vec3 v);

}  // namespace Core
