#pragma once
// The navigation server: knows the surfaces, links and agents of the scene and runs the crowd
// once per frame, after OnFrame.
#include <memory>

#include "platform/math/Vec.h"
#include "platform/scene/EngineServer.h"

namespace Platform {

class Engine;
class NavSurface;
struct NavWorld;

class NavigationServer final : public EngineServer {
public:
    // Adds itself to the engine and becomes the current navigation server until destroyed.
    explicit NavigationServer(Engine& engine);
    ~NavigationServer() override;
    NavigationServer(const NavigationServer&) = delete;
    NavigationServer& operator=(const NavigationServer&) = delete;

    static NavigationServer* Current();

    void OnAfterFrame() override;

    // The surface whose mesh the agents walk (the last one built that still has data).
    NavSurface* ActiveSurface() const;
    size_t AgentCount() const;

private:
    friend class NavSurface;
    friend class NavLink;
    friend class NavAgent;
    NavWorld& World() { return *_world; }

    Engine& _engine;
    std::unique_ptr<NavWorld> _world;
    NavigationServer* _previous = nullptr;
};

}  // namespace Platform
