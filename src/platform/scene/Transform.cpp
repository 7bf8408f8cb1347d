/*
 * Keeps a node's pose as local values plus a cached world pose. Setters store a local value and
 * call MarkDirty, which flags the node and its descendants and calls the hooks watching them. The
 * world getters go through Refresh, which brings the ancestors up to date before it recomputes the
 * cache, so a clean node does not end up under a dirty one. World setters convert their argument
 * into the parent's space and reuse the local setters. Code that writes the local fields directly
 * has to finish with MarkDirty.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

void Transform::MarkDirty() {
    // Invariant: a dirty transform has only dirty descendants, so the walk stops early.
    if (_dirty) return;
    // Set before the hooks run: a hook that reads the pose would otherwise find a clean flag and
    // get the old values.
    _dirty = true;
    if (_watchers) NotifyWatchers();
    for (Transform* c : _children) c->MarkDirty();
}

namespace {
// Must not exceed 8, because _watchers keeps one bit per hook in a uint8_t.
constexpr int kMaxChangeHooks = 8;
Transform::ChangeHook g_changeHooks[kMaxChangeHooks] = {};
}  // namespace

// Slots fill from the front, so a hook added before is found ahead of the first empty slot and
// gets its old id back.
int Transform::AddChangeHook(ChangeHook hook) {
    for (int i = 0; i < kMaxChangeHooks; ++i) {
        if (g_changeHooks[i] == hook) return i;
        if (!g_changeHooks[i]) {
            g_changeHooks[i] = hook;
            return i;
        }
    }
    return -1;
}

void Transform::Watch(int hookId, bool on) {
    // The -1 of a full hook table ends here without touching the bits.
    if (hookId < 0 || hookId >= kMaxChangeHooks) return;
    // Hook 3 has the bit 8: switching it on turns a mask of 1 into 9, switching it off turns 9
    // back into 1.
    const auto bit = static_cast<uint8_t>(1u << hookId);
    _watchers = on ? static_cast<uint8_t>(_watchers | bit) : static_cast<uint8_t>(_watchers & ~bit);
}

void Transform::NotifyWatchers() {
    for (int i = 0; i < kMaxChangeHooks; ++i)
        if ((_watchers >> i) & 1u) g_changeHooks[i](*this);
}

void Transform::Refresh() const {
    if (!_dirty) return;
    if (_parent) {
        _parent->Refresh();
        _worldRot = (_parent->_worldRot * _localRot).Normalized();
        _worldPos = _parent->TransformPoint(_localPos);
    } else {
        _worldRot = _localRot;
        _worldPos = _localPos;
    }
    _dirty = false;
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPos = p;
    MarkDirty();
}
void Transform::SetLocalRotation(Quat r) {
    // Rotate multiplies onto the previous value, so normalizing here keeps rounding errors from
    // building up over many turns.
    _localRot = r.Normalized();
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkDirty();
}

Vec3 Transform::Position() const {
    Refresh();
    return _worldPos;
}
Quat Transform::Rotation() const {
    Refresh();
    return _worldRot;
}

Vec3 Transform::LossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent) s = Vec3::Scale(s, p->_localScale);
    return s;
}

void Transform::SetPosition(Vec3 p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }

void Transform::SetRotation(Quat r) { SetLocalRotation(_parent ? _parent->Rotation().Inverse() * r : r); }

// Both setters mark the node dirty, so a hook that reads the pose is called twice, first with the
// new position and the old rotation.
void Transform::SetPositionAndRotation(Vec3 p, Quat r) {
    SetPosition(p);
    SetRotation(r);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Refresh();
    return _worldPos + _worldRot * Vec3::Scale(local, LossyScale());
}

// Undoes TransformPoint in reverse: offset, rotation, then scale. For an unrotated node at x = 10
// with scale 2, world x = 14 gives (14 - 10) / 2 = 2. An axis scaled to 0 yields 0 instead of a
// division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Refresh();
    Vec3 s = LossyScale();
    Vec3 v = _worldRot.Inverse() * (world - _worldPos);
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
    Vec3 d = worldTarget - Position();
    // A target closer than about 1e-6 gives no usable direction, so the rotation stays as it is.
    if (d.SqrLength() > 1e-12f) SetRotation(Quat::LookRotation(d, up));
}

void Transform::Detach() {
    if (_parent) {
        auto& sib = _parent->_children;
        sib.erase(std::find(sib.begin(), sib.end(), this));
        _parent = nullptr;
    }
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return true;
    // IsChildOf counts the node itself, so self-parenting is refused too. A cycle would keep the
    // loops that climb _parent from ending.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("[Transform] cannot parent " + Path() + " under its own descendant " + parent->Path());
        return false;
    }
    // Read before Reparent, while these values still come from the old parent chain.
    Vec3 wp = Position();
    Quat wr = Rotation();
    Vec3 ws = LossyScale();
    _object->Reparent(parent);
    if (worldPositionStays) {
        if (parent) {
            Vec3 ps = parent->LossyScale();
            auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
            // Written directly, not through the setters, so hooks run after all three values are
            // in place. World scale 6 under a parent scale of 3 becomes local 2.
            _localScale = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
            _localRot = (parent->Rotation().Inverse() * wr).Normalized();
            _localPos = parent->InverseTransformPoint(wp);
        } else {
            _localScale = ws;
            _localRot = wr;
            _localPos = wp;
        }
    }
    _dirty = false;  // force the walk: the whole subtree now depends on a new parent
    MarkDirty();
    return true;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < ChildCount() ? _children[static_cast<size_t>(index)] : nullptr;
}

int Transform::SiblingIndex() const {
    if (_parent) {
        auto& sib = _parent->_children;
        return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
    }
    return _object->RootIndex();
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;  // root order follows creation
    auto& sib = _parent->_children;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped after the removal, so index is the final position: moving A to 2 in A B C D gives B
    // C A D, and a huge index puts it last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// Follows the first child with a matching name at each level and does not go back to try a later
// sibling of the same name. An empty path returns this node.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->_children)
            if (c->_object->Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

std::string Transform::Path() const {
    std::vector<const Transform*> chain;
    for (const Transform* t = this; t; t = t->_parent) chain.push_back(t);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->_object->Name();
    }
    return out;
}

}  // namespace Platform
