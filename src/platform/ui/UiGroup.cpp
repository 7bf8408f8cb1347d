/*
 * Combines the settings of groups by walking from an object up through its ancestors. The queries
 * share that walk and start from 1 or true, so an object without groups is unaffected; nothing is
 * cached.
 */
#include "platform/ui/UiGroup.h"

#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {

// Visits the enabled groups from `object` upwards until one ignores its parents.
template <class Visit>
void ForEachGroup(const SceneObject& object, Visit visit) {
    for (const Transform* t = &object.Tf(); t; t = t->Parent()) {
        bool stop = false;
        for (const auto& c : t->Object().Components()) {
            const auto* g = dynamic_cast<const UiGroup*>(c.get());
            if (!g || !g->IsEnabled()) continue;
            visit(*g);
            stop = stop || g->IgnoreParentGroups();
        }
        // Tested only after all components of the object, so a second group beside the ignoring
        // one still counts.
        if (stop) return;
    }
}

}  // namespace

void UiGroup::SetAlpha(float alpha) { _alpha = Mathf::Clamp01(alpha); }

float UiGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1;
    // Alpha 0.5 here and 0.5 on the parent give 0.25, or 0.5 if the lower group ignores its
    // parents.
    ForEachGroup(object, [&](const UiGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool UiGroup::EffectiveInteractable(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const UiGroup& g) { on = on && g.Interactable(); });
    return on;
}

bool UiGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const UiGroup& g) { on = on && g.BlocksRaycasts(); });
    return on;
}

}  // namespace Platform
