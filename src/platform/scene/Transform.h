#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
// World values are cached and recomputed lazily after a change anywhere above.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec.h"

namespace Platform {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : _object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return *_object; }

    Vec3 LocalPosition() const { return _localPos; }
    Quat LocalRotation() const { return _localRot; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return _localRot.EulerAngles(); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;  // product of the scales up the chain (rotation skew ignored)
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
    void SetPositionAndRotation(Vec3 p, Quat r);

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }
    void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(Vec3 eulerDeg) { SetLocalRotation(_localRot * Quat::Euler(eulerDeg)); }
    void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

    // Hierarchy. With worldPositionStays the object keeps its world position, rotation and scale.
    Transform* Parent() const { return _parent; }
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A direct child by name, or a descendant by a "a/b/c" path.
    Transform* Find(std::string_view pathOrName) const;
    // "Root/Child/Grandchild".
    std::string Path() const;

    // Servers that mirror world poses (physics) learn of changes without polling: a transform
    // watched by a hook calls it each time its world pose goes from clean to dirty. A watcher reads
    // the pose after each call (which cleans it), so no change goes unreported.
    using ChangeHook = void (*)(Transform&);
    static int AddChangeHook(ChangeHook hook);  // the hook's id, or -1 when all slots are taken
    void Watch(int hookId, bool on);

private:
    friend class SceneObject;
    friend class Engine;
    void MarkDirty();
    void NotifyWatchers();
    void Refresh() const;
    void Detach();

    SceneObject* _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPos{};
    Quat _localRot{};
    Vec3 _localScale{1, 1, 1};
    mutable Vec3 _worldPos{};
    mutable Quat _worldRot{};
    mutable bool _dirty = false;
    uint8_t _watchers = 0;  // one bit per change hook
};

}  // namespace Platform
