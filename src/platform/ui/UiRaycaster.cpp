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

// A graphic under the point, with where it stands in the drawing order: its root canvas's rank
// (drawn last is on top), then its place in that canvas's tree (parents before their children,
// earlier siblings before later ones), then its place among the components of its object.
struct Candidate {
    UiHit hit;
    size_t canvasRank = 0;
    std::vector<int> path;  // sibling indices from the root canvas's object down
    size_t component = 0;
};

// True when `a` is drawn after `b`: above it.
bool DrawnAfter(const Candidate& a, const Candidate& b) {
    if (a.canvasRank != b.canvasRank) return a.canvasRank > b.canvasRank;
    if (a.path != b.path) return b.path < a.path;  // a parent's path is a prefix: below its children
    return a.component > b.component;
}

size_t ComponentIndex(const SceneObject& o, const Component& c) {
    const auto& comps = o.Components();
    for (size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == &c) return i;
    return 0;
}

// Whether the groups from the root down let pointers reach `chain.front()`: a group blocks its
// subtree unless it blocks raycasts and is interactable; one that ignores the groups above
// decides alone.
bool GroupsOpen(const std::vector<const SceneObject*>& chain) {
    bool open = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& c : (*it)->Components()) {
            const auto* g = dynamic_cast<const UiGroup*>(c.get());
            if (!g || !g->IsEnabled()) continue;
            const bool own = g->BlocksRaycasts() && g->Interactable();
            open = g->IgnoreParentGroups() ? own : (open && own);
        }
    return open;
}

bool InsideMasks(const std::vector<const SceneObject*>& chain, Vec2 screen) {
    for (const SceneObject* o : chain)
        if (const RectMask* mask = o->Get<RectMask>(); mask && mask->IsEnabled())
            if (const UiRect* r = o->Get<UiRect>(); r && !r->ContainsScreenPoint(screen)) return false;
    return true;
}

// Only graphics active now are looked at, and only those under the point are placed in their
// tree: the rest of the UI is never walked.
std::vector<UiHit> Cast(Vec2 screen, bool all) {
    std::vector<Candidate> found;
    std::vector<Canvas*> canvases;
    std::vector<const SceneObject*> chain;
    for (UiGraphic* graphic : UiGraphic::ActiveGraphics()) {
        if (!graphic->RaycastTarget() || !graphic->HitsScreenPoint(screen)) continue;
        if (canvases.empty()) canvases = Canvas::ActiveRootCanvases();
        chain.clear();
        for (const Transform* t = &graphic->Tf(); t; t = t->Parent()) chain.push_back(&t->Object());
        // The root canvas is the highest object of the chain with a canvas listed as a root.
        Canvas* root = nullptr;
        size_t rootAt = 0;
        for (size_t i = chain.size(); i-- > 0 && !root;) {
            Canvas* c = chain[i]->Get<Canvas>();
            if (c && std::find(canvases.begin(), canvases.end(), c) != canvases.end()) {
                root = c;
                rootAt = i;
            }
        }
        if (!root) continue;
        chain.resize(rootAt + 1);
        if (!InsideMasks(chain, screen) || !GroupsOpen(chain)) continue;
        Candidate k;
        k.hit = {&graphic->Object(), graphic, root};
        k.canvasRank = static_cast<size_t>(std::find(canvases.begin(), canvases.end(), root) - canvases.begin());
        for (size_t i = rootAt; i-- > 0;) k.path.push_back(chain[i]->Tf().SiblingIndex());
        k.component = ComponentIndex(graphic->Object(), *graphic);
        found.push_back(std::move(k));
    }
    std::sort(found.begin(), found.end(), DrawnAfter);
    std::vector<UiHit> hits;
    // Several graphics on one object are one element: the last drawn answers.
    for (const Candidate& k : found) {
        if (std::any_of(hits.begin(), hits.end(), [&](const UiHit& h) { return h.object == k.hit.object; })) continue;
        hits.push_back(k.hit);
        if (!all) break;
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
