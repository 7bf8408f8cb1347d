#pragma once
// Builds the framework's screens as one portrait canvas under a parent: the header (level bar,
// coin counter, score, settings button), a holder for the game's own HUD, the start screen with
// its play button, the tutorial hint, the end screen (completed or failed) with its continue
// button, the canvas's settings panel, the blocking pop-ups and the developer read-outs. The
// canvas is wired to the core manager's screen controller, and the settings button is kept out
// of the playable area of the core manager's input.
#include "platform/scene/Handle.h"

namespace Platform {
class Button;
class SceneObject;
class UiRect;
}  // namespace Platform

namespace Core {

class CanvasManager;
class ICoreGame;
class RevealAfter;

// What the main scene, the game's HUD and the bot take from the built screens.
struct CoreScreens {
    Platform::Ref<Core::CanvasManager> canvas;
    Platform::Ref<Platform::Button> playButton;      // start screen
    Platform::Ref<Platform::Button> continueButton;  // end screen
    // Holds the continue button back after the end screen shows; its delay is the game's to set.
    Platform::Ref<Core::RevealAfter> continueReveal;
    Platform::Ref<Platform::Button> settingsButton;  // header
    // The game's own HUD goes below this: over the header, under every screen and pop-up.
    Platform::Ref<Platform::SceneObject> hudRoot;
    // Parent of effects shown in screen space (flying coins), over the game's HUD.
    Platform::Ref<Platform::SceneObject> effectsRoot;
    // The coin counter's icon, where flying coins land.
    Platform::Ref<Platform::UiRect> coinCounter;
};

// `core.UIManager` must be set; `core.InputManager` is used when set.
CoreScreens BuildCoreScreens(Platform::SceneObject& parent, ICoreGame& core);

}  // namespace Core
