#pragma once
// Stand-in for the developer tweakables manager until the developer tools land.
#include "platform/scene/Component.h"

namespace Core {

class ICoreGame;

class TweakableManager : public Platform::Component {
public:
    void Init(ICoreGame& manager);

private:
    ICoreGame* _game = nullptr;
};

}  // namespace Core
