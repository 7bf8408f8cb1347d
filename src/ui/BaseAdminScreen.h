#pragma once
// What the screen controller knows of the developer panel, which sits in a folder above it: the
// controller holds it and initialises it while loading; the panel does the rest on its own.
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class BaseAdminScreen : public Platform::Component {
public:
    virtual void Init(ICoreGame& coreGameManager) = 0;
    // The window is open: touches on it are the panel's, not the game's.
    virtual bool IsPanelOpen() const = 0;
};

}  // namespace Core
