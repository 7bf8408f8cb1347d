/*
 * Owns the navigation world and updates it with the frame time whenever the engine reports a
 * finished frame. Surfaces, links and agents find that world through the current server. Each
 * server remembers the one current before it and gives the place back when destroyed, so nested
 * servers must end in reverse order of creation.
 */
#include "platform/navigation/NavigationServer.h"

#include "platform/navigation/NavSurface.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/scene/Engine.h"
#include "platform/time/Time.h"

namespace Platform {
namespace {
NavigationServer*& CurrentServer() {
    static NavigationServer* current = nullptr;
    return current;
}
}  // namespace

NavigationServer::NavigationServer(Engine& engine)
    : _engine(engine), _world(std::make_unique<NavWorld>()), _previous(CurrentServer()) {
    CurrentServer() = this;
    _engine.AddServer(*this);
}

NavigationServer::~NavigationServer() {
    _engine.RemoveServer(*this);
    if (CurrentServer() == this) CurrentServer() = _previous;
}

NavigationServer* NavigationServer::Current() { return CurrentServer(); }

void NavigationServer::OnAfterFrame() { _world->Update(Time::frameDelta()); }

NavSurface* NavigationServer::ActiveSurface() const { return _world->active; }
size_t NavigationServer::AgentCount() const { return _world->agents.size(); }

}  // namespace Platform
