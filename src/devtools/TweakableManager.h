#pragma once
// Stand-in for the developer tweakables manager until the developer tools land.
#include "platform/scene/Component.h"

namespace Core {

class CoreGameManager;

class TweakableManager : public Platform::Component {
public:
    void Init(CoreGameManager& manager);

private:
    CoreGameManager* _game = nullptr;
};

}  // namespace Core
