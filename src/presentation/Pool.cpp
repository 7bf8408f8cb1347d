/*
 * Keeps a fixed stock of ready-made things and lends them out instead of creating new ones. Init
 * builds the stock inactive, NextInactiveElement lends the thing at the front of the free queue,
 * and OnChangeActive records a thing that is switched on or off. A thing switched off joins the
 * free queue at once but leaves the active set only at the next Prune, so in between it is in
 * both. DoUpdate prunes, updates the active things if asked to, and then refreshes the culling.
 */
#include "presentation/Pool.h"

#include <algorithm>

#include "data/CoreData.h"
#include "platform/log/Log.h"
#include "presentation/CullingManager.h"
#include "utils/ICoreGame.h"
#include "utils/Tools.h"

namespace Core {
namespace {

bool IsRelease() { return ICoreGame::CurrentOptions().isRelease; }

}  // namespace

Pool& Pool::Create(const std::string& name_, int nbElemMax_, const ThingTemplate& thingPrefab_, bool isUpdate_,
                   Platform::Transform* tsfm_, bool initNow) {
    Platform::SceneObject& obj = Platform::SceneObject::Create(name_, tsfm_);
    Pool& pool = obj.AddComponent<Pool>();
    pool.Name = name_;
    pool.NbElementsMaxValue = nbElemMax_;
    pool.allPrefabs = {thingPrefab_};
    pool.isUpdateAllActive = isUpdate_;
    // A negative randomChance leaves the pool's own chanceSpawn as it is; 0 counts as a real
    // chance and is copied.
    if (thingPrefab_.randomChance >= 0) pool.chanceSpawn = thingPrefab_.randomChance;
    if (initNow) pool.Init();
    return pool;
}

// The core data must already exist when this runs. Without it the pool logs an error and stays
// unregistered, and _registered then keeps OnDestroyed from unregistering it.
void Pool::OnCreate() {
    ICoreGame* game = ICoreGame::Instance();
    CoreData* data = game ? game->CoreData.Get() : nullptr;
    if (!data) {
        Platform::Log::Error("[Pool] Awake must be AFTER CoreGameManager Awake, see Settings->Script Execution Order");
        return;
    }
    data->RegisterPool(*this);
    _registered = true;
}

void Pool::OnDestroyed() {
    if (!_registered) return;
    if (ICoreGame* game = ICoreGame::Instance())
        if (CoreData* data = game->CoreData.Get()) data->UnregisterPool(*this);
}

void Pool::Init() { Init(NbElementsMaxValue, Name, {0, 0, 0}, {1, 1, 1}, Platform::Quat::Identity()); }

void Pool::Init(int maxElements_, const std::string& name_, Platform::Vec3 posLocalInit_, Platform::Vec3 scaleLocalInit_,
                Platform::Quat rotLocalInit_) {
    // Only the first call builds the stock, so a pool that Create has already filled is not filled
    // again.
    if (_isInit) return;
    _nbElemsInPool = maxElements_;
    _name = name_;
    _game = ICoreGame::Instance();
    _allObjectsActive.clear();
    _allObjRemoveFromActive.clear();
    _allObjectsInactive.clear();
    Object().SetName("Pool_" + name_);
    // One template with a bounding sphere is enough to need the manager; things without one are
    // passed over when they are lent out.
    bool culling = std::any_of(allPrefabs.begin(), allPrefabs.end(), [](auto& p) { return p.hasCullingBoundingSphere; });
    if (culling) {
        _cullingManager = &Object().AddComponent<CullingManager>();
        if (_game) _cullingManager->Init(*_game, _nbElemsInPool);
    }
    for (int i = 0; i < _nbElemsInPool && !allPrefabs.empty(); ++i) {
        // Each slot draws its template at random, so with several templates the share of each is
        // not fixed.
        const ThingTemplate& t = Tools::RandomItem(allPrefabs);
        Platform::SceneObject& o = Platform::Instantiate(t.prefab, &Tf());
        o.SetName(name_ + "_" + std::to_string(i));
        o.Tf().SetLocalPosition(posLocalInit_);
        o.Tf().SetLocalScale(scaleLocalInit_);
        o.Tf().SetLocalRotation(rotLocalInit_);
        o.SetActive(false);
        objScript = o.Get<BaseThing>();
        if (!objScript) {
            Platform::Log::Error("[Pool] template " + t.prefab.Name() + " has no BaseThing at its root, me: " + ToString());
            // The new object stays inactive and enters no list, so the pool has fewer things to
            // lend than maxElements_.
            continue;
        }
        objScript->SetPool(this);
        objScript->Init();
        _allObjectsInactive.push_back(objScript);
    }
    objScript = nullptr;
    _isInit = true;
}

BaseThing* Pool::NextInactiveElement() {
    // The pool does not grow when it runs out, so callers must be ready for null.
    if (_allObjectsInactive.empty()) {
        if (!IsRelease()) Platform::Log::Error("[Pool] NextInactiveElement but all are active already me: " + ToString());
        return nullptr;
    }
    // Things are taken from the front and returned to the back, so the one idle longest is reused
    // first. Both lists change before SetActive, so code that it runs finds the thing already
    // counted as active.
    BaseThing* thing = _allObjectsInactive.front();
    _allObjectsActive.insert(thing);
    _allObjectsInactive.pop_front();
    thing->SetActive(true, true);
    if (_cullingManager && thing->hasCullingBoundingSphere)
        thing->idxBoundingSphere = _cullingManager->AddThingToCullingGroup(*thing);
    return thing;
}

void Pool::OnChangeActive(BaseThing& obj, bool isActive_) {
    if (isActive_) {
        if (!IsRelease() && _allObjectsActive.count(&obj))
            Platform::Log::Error("[Pool] OnChangeActive to TRUE for " + obj.ToString() +
                                 " but found object already in list! me: " + ToString());
        auto it = std::find(_allObjectsInactive.begin(), _allObjectsInactive.end(), &obj);
        if (it != _allObjectsInactive.end()) _allObjectsInactive.erase(it);
        else
            Platform::Log::Error("[Pool] OnChangeActive couldnt find object in inactive list: " + obj.ToString() +
                                 " me: " + ToString());
        _allObjectsActive.insert(&obj);
        return;
    }
    _allObjectsInactive.push_back(&obj);
    if (!_allObjRemoveFromActive.insert(&obj).second)
        Platform::Log::Error("[Pool] OnChangeActive obj is already in removeFromActive list: " + obj.ToString() +
                             " me: " + ToString());
}

void Pool::Prune() {
    if (_allObjRemoveFromActive.empty()) return;
    for (BaseThing* t : _allObjRemoveFromActive) _allObjectsActive.erase(t);
    _allObjRemoveFromActive.clear();
}

void Pool::DoUpdate() {
    // Drops things handed back since the last update, so that the loop does not update them; the
    // second Prune does the same for those handed back during the loop.
    Prune();
    if (isUpdateAllActive) {
        // A copy: an element may hand itself back (or take another) while updating.
        std::vector<BaseThing*> active(_allObjectsActive.begin(), _allObjectsActive.end());
        for (BaseThing* t : active) t->DoUpdate();
    }
    Prune();
    if (_cullingManager && isUpdateCullingEachFrame) _cullingManager->UpdateCullingGroup();
}

void Pool::ResetAllToInactive() {
    // Without this, a thing already handed back would still be in the active set and would enter
    // the free queue a second time below.
    Prune();
    for (BaseThing* t : _allObjectsActive) {
        t->SetActive(false, true);
        _allObjectsInactive.push_back(t);
    }
    _allObjectsActive.clear();
    _allObjRemoveFromActive.clear();
    if (_cullingManager) _cullingManager->Reset();
}

// Empties the lists without destroying the things in them; only the culling manager is destroyed
// here.
void Pool::Dispose() {
    _nbElemsInPool = 0;
    objScript = nullptr;
    _game = nullptr;
    _allObjectsActive.clear();
    _allObjRemoveFromActive.clear();
    _allObjectsInactive.clear();
    if (_cullingManager) {
        Platform::Destroy(*_cullingManager);
        _cullingManager = nullptr;
    }
}

std::string Pool::ToString() const {
    // A pool named Coins with 3 of 10 things out reads "[Pool] Coins #active/#max: 3 / 10 at: "
    // and then its scene path; things waiting for Prune still count as active.
    return "[Pool] " + _name + " #active/#max: " + std::to_string(_allObjectsActive.size()) + " / " +
           std::to_string(_nbElemsInPool) + " at: " + Tools::GetPath(Tf());
}

std::string Pool::InfoEditor() const {
    if (!_isInit) return "pool not init";
    std::string out = "#Active: " + std::to_string(_allObjectsActive.size()) + " / " + std::to_string(NbElementsMaxValue);
    for (BaseThing* t : _allObjectsActive) out += "\n" + t->Object().Name();
    return out;
}

}  // namespace Core
