/*
 * Keeps the list of live culling groups and updates the enabled ones after the late frame. Groups
 * add and remove themselves through the current server, which is the one constructed last; its
 * destructor hands that role back to its predecessor.
 */
#include "platform/render/CullingServer.h"

#include <algorithm>

#include "platform/render/CullingGroup.h"
#include "platform/scene/Engine.h"

namespace Platform {
namespace {
CullingServer*& CurrentServer() {
    static CullingServer* current = nullptr;
    return current;
}
}  // namespace

CullingServer::CullingServer(Engine& engine) : _engine(engine), _previous(CurrentServer()) {
    CurrentServer() = this;
    _engine.AddServer(*this);
}

CullingServer::~CullingServer() {
    // Groups may outlive the server, so their back pointers are cleared; otherwise a later
    // Dispose() would call into a destroyed object.
    for (CullingGroup* g : _groups) g->_server = nullptr;
    _engine.RemoveServer(*this);
    if (CurrentServer() == this) CurrentServer() = _previous;
}

CullingServer* CullingServer::Current() { return CurrentServer(); }

void CullingServer::Remove(CullingGroup& g) { std::erase(_groups, &g); }

void CullingServer::OnAfterLateFrame() {
    // A callback may create or dispose groups: walk a copy and skip the ones that left.
    std::vector<CullingGroup*> groups = _groups;
    for (CullingGroup* g : groups)
        if (std::find(_groups.begin(), _groups.end(), g) != _groups.end() && g->IsEnabled()) g->Update();
}

}  // namespace Platform
