#pragma once
// The list the tweakable rows go in: a panel holding a scroll view whose content stacks the rows
// top to bottom. The developer panel's tweakables tab hosts it; the manager's container is the
// content, so the rows refresh exactly while the tab shows.
namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class TweakableManager;

// Builds the list under `parent` (stretched over it) and makes its content `manager`'s container.
Platform::SceneObject& BuildTweakableList(Platform::SceneObject& parent, TweakableManager& manager);

}  // namespace Core
