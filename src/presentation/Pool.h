#pragma once
// A fixed number of pre-created things of one kind: hands out inactive ones and takes them back
// when they deactivate, without creating or destroying anything while the game runs. Elements may
// deactivate themselves while the pool iterates: they wait in a removal set until the next pruning.
#include <deque>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/IPool.h"
#include "platform/scene/Template.h"
#include "presentation/BaseThing.h"

namespace Core {

class ICoreGame;
class CullingManager;

// A template whose root carries a BaseThing, with the authored values the pool needs to read.
struct ThingTemplate {
    Platform::Template prefab;
    bool hasCullingBoundingSphere = false;
    float randomChance = -1;  // >= 0 when the thing is randomizable
};

class Pool : public Platform::Component, public IPool {
public:
    std::string Name;
    int NbElementsMaxValue = 0;
    std::vector<ThingTemplate> allPrefabs;
    float chanceSpawn = 0;
    bool isUpdateAllActive = false;
    bool isAutoResetAllValue = true;
    bool isUpdateCullingEachFrame = false;

    // `initNow` false leaves the elements to the registry's initialisation of every pool (largest
    // first), which has to come later.
    static Pool& Create(const std::string& name_, int nbElemMax_, const ThingTemplate& thingPrefab_, bool isUpdate_,
                        Platform::Transform* tsfm_, bool initNow = true);

    // IPool
    int NbElementsMax() const override { return NbElementsMaxValue; }
    bool isAutoResetAll() const override { return isAutoResetAllValue; }
    void Init() override;
    void DoUpdate() override;
    void ResetAllToInactive() override;
    std::string ToString() const override;

    BaseThing* NextInactiveElement();
    bool HasInactiveElement() const { return !_allObjectsInactive.empty(); }
    void OnChangeActive(BaseThing& objChangedStatus_, bool isActive_);
    void Dispose();
    virtual float RandomChance() const { return chanceSpawn; }
    std::string InfoEditor() const;

    CullingManager* OwnCullingManager() const { return _cullingManager; }
    size_t ActiveCount() const { return _allObjectsActive.size(); }
    size_t InactiveCount() const { return _allObjectsInactive.size(); }
    bool IsInit() const { return _isInit; }

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void Init(int maxElements_, const std::string& name_, Platform::Vec3 posLocalInit_, Platform::Vec3 scaleLocalInit_,
              Platform::Quat rotLocalInit_);
    void Prune();

    CullingManager* _cullingManager = nullptr;
    int _nbElemsInPool = 0;
    std::string _name;
    BaseThing* objScript = nullptr;
    ICoreGame* _game = nullptr;
    std::unordered_set<BaseThing*> _allObjectsActive;
    std::unordered_set<BaseThing*> _allObjRemoveFromActive;
    std::deque<BaseThing*> _allObjectsInactive;
    bool _isInit = false;
    bool _registered = false;
};

}  // namespace Core
