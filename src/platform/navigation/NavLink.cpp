/*
 * Turns the link's local ends into world points and reports the link to the current navigation
 * world. The ends are captured before each report, so the world finds current values when it reads
 * them; an inactive link refreshes its ends without reporting.
 */
#include "platform/navigation/NavLink.h"

#include "platform/navigation/NavigationServer.h"
#include "platform/navigation/detail/NavWorld.h"
#include "platform/scene/Transform.h"

namespace Platform {

void NavLink::CaptureEnds() {
    _worldStart = Tf().TransformPoint(_start);
    _worldEnd = Tf().TransformPoint(_end);
}

void NavLink::UpdateLink() {
    CaptureEnds();
    if (!IsActiveAndEnabled()) return;
    if (NavigationServer* server = NavigationServer::Current()) server->World().LinksChanged();
}

void NavLink::OnActivate() {
    CaptureEnds();
    if (NavigationServer* server = NavigationServer::Current()) server->World().AddLink(*this);
}

void NavLink::OnDeactivate() {
    if (NavigationServer* server = NavigationServer::Current()) server->World().RemoveLink(*this);
}

}  // namespace Platform
