#pragma once
// Updates every enabled culling group once per frame, after the late frame (when the cameras have
// settled).
#include <cstddef>
#include <vector>

#include "platform/scene/EngineServer.h"

namespace Platform {

class CullingGroup;
class Engine;

class CullingServer final : public EngineServer {
public:
    // Adds itself to the engine and becomes the current culling server until destroyed.
    explicit CullingServer(Engine& engine);
    ~CullingServer() override;
    CullingServer(const CullingServer&) = delete;
    CullingServer& operator=(const CullingServer&) = delete;

    static CullingServer* Current();

    void OnAfterLateFrame() override;
    size_t GroupCount() const { return _groups.size(); }

private:
    friend class CullingGroup;
    void Add(CullingGroup& g) { _groups.push_back(&g); }
    void Remove(CullingGroup& g);

    Engine& _engine;
    std::vector<CullingGroup*> _groups;
    CullingServer* _previous = nullptr;
};

}  // namespace Platform
