#pragma once
// The parts of the core screens' canvas, each built under the safe-area panel.
#include "platform/scene/Handle.h"

namespace Platform {
class Button;
class SceneObject;
}  // namespace Platform

namespace Core {

class CanvasManager;
class CoreUIManager;

namespace ScreenParts {

// Level bar, score, coin counter and settings button; sets the canvas's fields for them.
Platform::SceneObject& Header(Platform::SceneObject& panel, CanvasManager& canvas);
// The start panel with its title and play button.
Platform::SceneObject& StartPanel(Platform::SceneObject& panel, CanvasManager& canvas,
                                  const Platform::Ref<CoreUIManager>& screens);
// The tutorial hint; returns the panel and, in `hints`, the holder of one hint per tutorial type.
Platform::SceneObject& TutoPanel(Platform::SceneObject& panel, CanvasManager& canvas, Platform::SceneObject*& hints);
// The end panel: 1 failed, 2 completed, 3 the continue button.
Platform::SceneObject& EndPanel(Platform::SceneObject& panel, CanvasManager& canvas, const Platform::Ref<CoreUIManager>& screens);
// The canvas's settings panel with the sound button.
Platform::SceneObject& SettingsPanel(Platform::SceneObject& panel, CanvasManager& canvas);
// The waiting, failed and validate pop-ups and the developer texts; sets the controller's fields.
void PopUps(Platform::SceneObject& panel, CoreUIManager& screens);

}  // namespace ScreenParts
}  // namespace Core
