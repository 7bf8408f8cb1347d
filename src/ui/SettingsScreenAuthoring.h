#pragma once
// Builds the framework's settings screen under the core screens' safe-area panel and hands it to
// the screen controller, which initialises it at start-up.
namespace Platform {
class SceneObject;
}  // namespace Platform

namespace Core {

class CoreSettingsScreenBehavior;
class CoreUIManager;

// A backdrop over the game and a window with: the volume label and slider, the help button, the
// statistics button, the wipe button in its container, the version text and the close button.
// Sets `screens._settingsScreen`; the help button calls `screens.OnClickHelp()`.
CoreSettingsScreenBehavior& BuildSettingsScreen(Platform::SceneObject& panel, CoreUIManager& screens);

}  // namespace Core
