#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

// Walks a canvas in reverse draw order (children before their parent, last sibling first) and
// reports hits until `onHit` answers false.
class Walker {
public:
    Walker(Vec2 screen, Canvas& canvas, std::vector<UiHit>& out, bool all)
        : _screen(screen), _canvas(canvas), _out(out), _all(all) {}

    // False once the search should stop.
    bool Visit(const SceneObject& o, bool open) {
        if (!o.IsActiveInHierarchy()) return true;
        bool groupsOpen = open;
        for (const auto& c : o.Components()) {
            const auto* g = dynamic_cast<const UiGroup*>(c.get());
            if (!g || !g->IsEnabled()) continue;
            const bool own = g->BlocksRaycasts() && g->Interactable();
            groupsOpen = g->IgnoreParentGroups() ? own : (groupsOpen && own);
        }
        if (const RectMask* mask = o.Get<RectMask>(); mask && mask->IsEnabled()) {
            const UiRect* r = o.Get<UiRect>();
            if (r && !r->ContainsScreenPoint(_screen)) return true;
        }
        const auto& children = o.Tf().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (!Visit((*it)->Object(), groupsOpen)) return false;
        if (!groupsOpen) return true;
        // Several graphics on one object are one element: the last drawn answers.
        const auto& comps = o.Components();
        for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
            auto* graphic = dynamic_cast<UiGraphic*>(it->get());
            if (!graphic || !graphic->HitsScreenPoint(_screen)) continue;
            _out.push_back({&graphic->Object(), graphic, &_canvas});
            return _all;
        }
        return true;
    }

private:
    Vec2 _screen;
    Canvas& _canvas;
    std::vector<UiHit>& _out;
    bool _all;
};

std::vector<UiHit> Cast(Vec2 screen, bool all) {
    std::vector<UiHit> hits;
    std::vector<Canvas*> canvases = Canvas::ActiveRootCanvases();
    std::reverse(canvases.begin(), canvases.end());  // drawn last is on top
    for (Canvas* c : canvases) {
        Walker walker(screen, *c, hits, all);
        if (!walker.Visit(c->Object(), true)) break;
    }
    return hits;
}

}  // namespace

UiHit UiRaycaster::Raycast(Vec2 screen) {
    std::vector<UiHit> hits = Cast(screen, false);
    return hits.empty() ? UiHit{} : hits.front();
}

std::vector<UiHit> UiRaycaster::RaycastAll(Vec2 screen) { return Cast(screen, true); }

}  // namespace Platform
