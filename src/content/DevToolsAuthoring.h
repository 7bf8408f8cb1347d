#pragma once
// The developer tools of the main scene: the frame-rate and memory readouts on the core screens'
// developer texts with the switch that shows and hides them, and the tweakables list (closed) over
// the screens, for the developer panel's tweakables tab.
#include "platform/scene/Handle.h"

namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {
class CoreUIManager;
class ICoreGame;
struct CoreScreens;
class DebugReadouts;
class TweakableManager;
}  // namespace Core

namespace Content {

// `screens` must hold its FPS and memory texts; null when it does not.
Platform::Ref<Core::DebugReadouts> AttachDebugReadouts(Core::CoreUIManager& screens);
// The list, built closed under the screens' canvas root.
Platform::SceneObject& AttachTweakableList(Platform::SceneObject& canvasRoot, Core::TweakableManager& manager);
// What the developer panel takes: the readouts' switch and the list for its tweakables tab.
struct DevTools {
    Platform::Ref<Core::DebugReadouts> readouts;
    Platform::Ref<Platform::SceneObject> tweakableList;
};
// Both, for the main scene: `core` holds the screen controller and the tweakable manager.
DevTools AuthorDevTools(Core::ICoreGame& core, const Core::CoreScreens& screens);

}  // namespace Content
