/*
 * Keeps a scene object's cached position, transform and bounding sphere in step, and tells its
 * pool or culling manager about changes. SetPosition updates all of these together; moving the
 * transform directly leaves the cached _pos stale until Reset. Init must run before the range
 * tests, since it computes the size root they use.
 */
#include "presentation/BaseThing.h"

#include <cmath>

#include "presentation/CullingManager.h"
#include "presentation/Pool.h"
#include "utils/ICoreGame.h"
#include "utils/TextOf.h"
#include "utils/Tools.h"

namespace Core {

std::string VectorText(Platform::Vec3 v) { return "(" + FloatText(v.x) + ", " + FloatText(v.y) + ", " + FloatText(v.z) + ")"; }

void BaseThing::RefreshSphere() {
    boundingSphere.position = _pos;
    // Only the x scale counts, so scaling is taken as uniform. A Size of 0.4 at scale 2 gives a
    // radius of 0.8.
    boundingSphere.radius = Tf().LossyScale().x * Size;
}

void BaseThing::Init() {
    // Computed once: a later change of Size reaches IsInRange only after another Init.
    _sizeSqrt = std::sqrt(Size);
    _posInit = _pos;
    _posLocalInit = Tf().LocalPosition();
    if (!hasCullingBoundingSphere) return;
    RefreshSphere();
    // Pooled things are registered when their pool hands them out.
    if (!_pool) {
        ICoreGame* game = ICoreGame::Instance();
        CullingManager* culling = game ? game->CullingManager.Get() : nullptr;
        // The manager copies the sphere, so it has to be refreshed before this. An index of -1
        // means unregistered, and UpdateThingInGroup ignores it.
        idxBoundingSphere = culling ? culling->AddThingToCullingGroup(*this) : -1;
    }
}

void BaseThing::Reset() {
    _pos = Tf().Position();
    if (hasCullingBoundingSphere) {
        RefreshSphere();
        // Starts hidden; a culling event that reports the sphere visible shows it again.
        Hide(true);
    }
}

void BaseThing::SetPosition(Platform::Vec3 value) {
    Tf().SetPosition(value);
    _pos = value;
    if (!hasCullingBoundingSphere) return;
    RefreshSphere();
    CullingManager* culling = nullptr;
    // A pooled thing has its sphere in the pool's own manager, so the game's manager must not be
    // updated for it.
    if (_pool) culling = _pool->OwnCullingManager();
    else if (ICoreGame* game = ICoreGame::Instance()) culling = game->CullingManager.Get();
    if (culling) culling->UpdateThingInGroup(*this);
}

void BaseThing::SetActive(bool isActive_, bool isFromPool) {
    if (_isActive == isActive_) return;
    Object().SetActive(isActive_);
    _isActive = isActive_;
    // The flag keeps a change made by the pool from being reported back to it. It is tested after
    // _isActive is set, so the pool sees the new state.
    if (!isFromPool && _pool) _pool->OnChangeActive(*this, isActive_);
}

bool BaseThing::Show() {
    Object().SetActive(true);
    return true;
}

bool BaseThing::Hide(bool /*isNeedRememberAlreadyHidden_*/) {
    Object().SetActive(false);
    return true;
}

bool BaseThing::IsVisible() const { return Object().IsActiveInHierarchy(); }

bool BaseThing::IsInRange(const BaseThing& other, float marginFactor_) const {
    // The squared distance is compared with a plain (not squared) sum, as the framework always has.
    float d2 = (other._pos - _pos).SqrLength();
    // The margin enlarges only this thing's share, so swapping the two things can change the
    // answer. With Size 0.25 and scale 1 on both sides, a margin of 0 gives 0.5 + 0.5 = 1, and a
    // margin of 1 gives 1.5.
    float reach = (marginFactor_ + 1) * _sizeSqrt * Tf().LocalScale().x + other._sizeSqrt * other.Tf().LocalScale().x;
    return d2 <= reach;
}

bool BaseThing::IsInRange(Platform::Vec3 point_, float marginFactor_) const {
    return (point_ - _pos).SqrLength() <= (marginFactor_ + 1) * _sizeSqrt * Tf().LocalScale().x;
}

std::string BaseThing::ToString() const {
    return Object().Name() + " Pos: " + VectorText(_pos) + " Size: " + FloatText(Size) + " IsVisible: " + BoolText(IsVisible()) +
           " IsActive: " + BoolText(_isActive) + " Pooled: " + (_pool ? _pool->ToString() : std::string("no")) +
           " Tsfm: " + Tools::GetPath(Tf());
}

std::string BaseThing::InfoEditor() const {
    std::string out = "Is Active: " + BoolText(_isActive) + "\nIs Visible: " + BoolText(IsVisible()) + "\nPool: ";
    out += _pool ? _pool->Name + " at " + Tools::GetPath(_pool->Tf()) : std::string("None");
    if (hasCullingBoundingSphere && !(boundingSphere.position == _pos)) out += "\nERROR Bounding Sphere position does not match";
    return out;
}

}  // namespace Core
