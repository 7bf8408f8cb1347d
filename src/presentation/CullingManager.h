#pragma once
// Stand-in for the visibility-culling manager until the scene-thing layer lands.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class CullingManager : public Platform::Component {
public:
    // A capacity of -1 selects the default sphere capacity.
    void Init(CoreGameManager& game_, int nbMaxSpheres_);
    void UpdateCullingGroup() { ++_updates; }  // per frame: counted, not logged
    bool IsInit() const { return _isInit; }
    int UpdateCount() const { return _updates; }

private:
    CoreGameManager* _game = nullptr;
    bool _isInit = false;
    int _updates = 0;
};

}  // namespace Core
