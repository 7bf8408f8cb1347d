#pragma once
// The statistics menu of the core screens: a window over a backdrop with the title, the two
// sections' list and a close button; inactive until shown, its lines built by MenuStats::Init.
namespace Platform {
class SceneObject;
}

namespace Core {

class MenuStats;

MenuStats& BuildMenuStats(Platform::SceneObject& parent);

}  // namespace Core
