#pragma once
// Tells its listeners about the first press anywhere on the screen after its object became
// active: a hint that goes away at the player's first touch without taking that touch from the game.
#include "platform/scene/Component.h"
#include "platform/ui/UiEvent.h"

namespace Core {

class DismissOnPress : public Platform::Component {
public:
    Platform::UiEvent<> OnPress;

protected:
    void OnActivate() override { _armed = true; }
    void OnFrame() override;

private:
    bool _armed = false;
};

}  // namespace Core
