#pragma once
// Wraps the engine's culling group: things register a bounding sphere in a slot and are shown or
// hidden when their sphere enters or leaves the camera's view. Slots are freed all at once.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/CullingGroup.h"
#include "platform/scene/Component.h"

namespace Core {

class BaseThing;
class ICoreGame;

class CullingManager : public Platform::Component {
public:
    static constexpr int nbMaxCullSphereDefault = 1500;

    // A capacity of 0 or less selects the default.
    void Init(ICoreGame& game_, int nbMaxSpheres_);
    void Reset();
    int AddThingToCullingGroup(BaseThing& thing_);
    void UpdateThingInGroup(const BaseThing& thing_);
    void UpdateCullingGroup();
    void SetCullingUsage(bool isActive);
    std::string ToString() const;
    std::string InfoEditor() const;

    bool IsInit() const { return _isInit; }
    int NbSpheres() const { return _nbSpheres; }
    int Capacity() const { return _nbMaxSpheres; }
    Platform::CullingGroup* Group() const { return _cullingGroup.get(); }
    // The group's state-change entry, public so that tests can feed events.
    void OnCullingStateChanged(const Platform::CullingGroupEvent& evt);

protected:
    void OnDestroyed() override;

private:
    int _nbMaxSpheres = 0;
    ICoreGame* _game = nullptr;
    bool _isInit = false;
    int _nbSpheres = 0;
    std::unique_ptr<Platform::CullingGroup> _cullingGroup;
    std::vector<Platform::BoundingSphere> _allCullingSpheres;
    std::vector<BaseThing*> _allSpheresToThings;
};

}  // namespace Core
