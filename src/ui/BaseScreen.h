#pragma once
// Base of the full screens that open and close (the settings screen): its object is shown while
// the screen is displayed, and every change of visibility is told to the listeners.
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"
#include "ui/ScreenVisibilityState.h"

namespace Core {

class BaseScreen : public Platform::Component {
public:
    Platform::UiEvent<ScreenVisibilityState> ScreenVisibilityChanged;

    // Hides the screen's object; must run once before the screen is displayed or hidden.
    void Init();
    bool IsInit() const { return _init; }
    ScreenVisibilityState GetVisibilityState() const { return _currentScreenVisibility; }

    // Only from Hidden: Displaying, then Displayed, both raised within the call.
    virtual void DisplayScreen();
    // Only from Displayed: Hiding, then Hidden.
    virtual void HideScreen();

    static constexpr const char* kMsgDisplayBeforeInit = "Init screen before calling DisplayScreen()";
    static constexpr const char* kMsgHideBeforeInit = "Init screen before calling HideScreen()";

private:
    void Raise(ScreenVisibilityState state);

    bool _init = false;
    ScreenVisibilityState _currentScreenVisibility = ScreenVisibilityState::Hidden;
};

}  // namespace Core
