/*
 * Gives each registered thing a slot in two parallel arrays, one with its sphere for the culling
 * group and one with a pointer back to the thing. Init must come first. Adding fills a slot, but
 * the group learns the new count only from UpdateCullingGroup, so that call has to follow a batch
 * of additions. State changes come back as slot indexes and are turned into Show or Hide on the
 * thing.
 */
#include "presentation/CullingManager.h"

#include "input/BaseCameraManager.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "presentation/BaseThing.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

// The camera of the game's camera manager; the main camera while the game has none yet.
Platform::Camera* GameCamera(ICoreGame& game) {
    BaseCameraManager* manager = game.cam();
    // A manager without a current camera also falls back to the main one.
    Platform::Camera* cam = manager ? manager->CamCurrent.Get() : nullptr;
    return cam ? cam : Platform::Camera::Main();
}

}  // namespace

void CullingManager::Init(ICoreGame& game_, int nbMaxSpheres_) {
    _game = &game_;
    _cullingGroup = std::make_unique<Platform::CullingGroup>();
    _cullingGroup->SetTargetCamera(GameCamera(game_));
    _cullingGroup->SetEnabled(true);
    _nbMaxSpheres = nbMaxSpheres_ > 0 ? nbMaxSpheres_ : nbMaxCullSphereDefault;
    // Sized once for the full capacity. The group is given a raw pointer to this storage below, so
    // the vector must not be resized while the group uses it.
    _allCullingSpheres.assign(static_cast<size_t>(_nbMaxSpheres), {});
    _allSpheresToThings.assign(static_cast<size_t>(_nbMaxSpheres), nullptr);
    _cullingGroup->SetBoundingSpheres(_allCullingSpheres.data(), _nbMaxSpheres);
    _cullingGroup->SetBoundingSphereCount(0);
    // The callback captures this object, so it must not fire after the manager is gone;
    // OnDestroyed disposes of the group.
    _cullingGroup->SetStateChangedCallback([this](const Platform::CullingGroupEvent& e) { OnCullingStateChanged(e); });
    _isInit = true;
}

void CullingManager::Reset() {
    // Only the count goes back to 0; the arrays are overwritten as things are added again. Things
    // keep their old index, so they must be registered anew before moving, or they could write
    // into another thing's slot.
    _nbSpheres = 0;
    UpdateCullingGroup();
}

int CullingManager::AddThingToCullingGroup(BaseThing& thing_) {
    if (!_isInit) {
        Platform::Log::Error("[CullingManager] AddThingToCullingGroup but _isInit is false!");
        return -1;
    }
    // With a capacity of 1500 the slots run from 0 to 1499 and the next thing is refused with -1.
    if (_nbSpheres >= _nbMaxSpheres) {
        Platform::Log::Error("[CullingManager] AddThingToCullingGroup but too many spheres already!! ME: " + ToString());
        return -1;
    }
    int slot = _nbSpheres++;
    _allCullingSpheres[static_cast<size_t>(slot)] = thing_.boundingSphere;
    // A plain pointer without ownership: the thing has to stay alive for as long as its slot is in
    // use.
    _allSpheresToThings[static_cast<size_t>(slot)] = &thing_;
    return slot;
}

void CullingManager::UpdateThingInGroup(const BaseThing& thing_) {
    int slot = thing_.idxBoundingSphere;
    // Silent, unlike the other checks, because an index of -1 is normal for a thing that was not
    // registered.
    if (!_isInit || slot < 0 || slot >= _nbSpheres) return;
    _allCullingSpheres[static_cast<size_t>(slot)] = thing_.boundingSphere;
}

void CullingManager::UpdateCullingGroup() {
    if (!_isInit) {
        Platform::Log::Error("[CullingManager] UpdateCullingGroup but _isInit is false!");
        return;
    }
    _cullingGroup->SetBoundingSphereCount(_nbSpheres);
}

void CullingManager::SetCullingUsage(bool isActive) {
    if (!_isInit) {
        Platform::Log::Error("[CullingManager] SetCullingUsage but _isInit is false!");
        return;
    }
    _cullingGroup->SetEnabled(isActive);
}

void CullingManager::OnCullingStateChanged(const Platform::CullingGroupEvent& evt) {
    if (!_isInit) {
        Platform::Log::Error("[CullingManager] OnCullingStateChanged but _isInit is false!");
        return;
    }
    // Also turns away an event for a slot that a Reset has released since.
    if (evt.index < 0 || evt.index >= _nbSpheres) {
        Platform::Log::Error("[CullingManager] OnCullingStateChanged but idx OOR evt.index: " + std::to_string(evt.index) +
                             " _nbSpheres: " + std::to_string(_nbSpheres));
        return;
    }
    BaseThing* thing = _allSpheresToThings[static_cast<size_t>(evt.index)];
    if (!thing) {
        Platform::Log::Error("[CullingManager] OnCullingStateChanged but thing is NULL! " + std::to_string(evt.index) +
                             " _nbSpheres: " + std::to_string(_nbSpheres));
        return;
    }
    // Passing true makes a sprite remember which pieces were already off, so that Show does not
    // switch them on. An event that is neither change does nothing.
    if (evt.HasBecomeVisible()) thing->Show();
    else if (evt.HasBecomeInvisible()) thing->Hide(true);
}

void CullingManager::OnDestroyed() {
    // The group exists only after Init, so a manager destroyed before that has nothing to dispose
    // of.
    if (_cullingGroup) _cullingGroup->Dispose();
}

std::string CullingManager::ToString() const {
    return "[CullingManager] " + Object().Name() + " Elemts: " + std::to_string(_nbSpheres) + " / " +
           std::to_string(_nbMaxSpheres);
}

std::string CullingManager::InfoEditor() const {
    std::string out = "NbSphere: " + std::to_string(_nbSpheres);
    for (int i = 0; i < _nbSpheres; ++i)
        if (BaseThing* t = _allSpheresToThings[static_cast<size_t>(i)]) out += "\n" + t->Object().Name();
    return out;
}

}  // namespace Core
