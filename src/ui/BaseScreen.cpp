/*
 * Switches a screen's object on and off and walks its visibility through hidden, displaying,
 * displayed and hiding, telling the listeners at each step; Init() has to run first, and a display
 * or hide asked for in the wrong state returns without effect.
 */
#include "ui/BaseScreen.h"

#include <stdexcept>

#include "platform/scene/SceneObject.h"

namespace Core {

void BaseScreen::Init() {
    Object().SetActive(false);
    _currentScreenVisibility = ScreenVisibilityState::Hidden;
    _init = true;
}

void BaseScreen::Raise(ScreenVisibilityState state) {
    // Stored before the event goes out, so a listener that calls GetVisibilityState() reads the
    // state it was just told.
    _currentScreenVisibility = state;
    ScreenVisibilityChanged.Invoke(state);
}

void BaseScreen::DisplayScreen() {
    if (!_init) throw std::logic_error(kMsgDisplayBeforeInit);
    if (_currentScreenVisibility != ScreenVisibilityState::Hidden) return;
    Object().SetActive(true);
    Raise(ScreenVisibilityState::Displaying);
    Raise(ScreenVisibilityState::Displayed);
}

void BaseScreen::HideScreen() {
    if (!_init) throw std::logic_error(kMsgHideBeforeInit);
    if (_currentScreenVisibility != ScreenVisibilityState::Displayed) return;
    Object().SetActive(false);
    Raise(ScreenVisibilityState::Hiding);
    Raise(ScreenVisibilityState::Hidden);
}

}  // namespace Core
