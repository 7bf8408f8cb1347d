#pragma once
// The shop area: a disc of `areaRadius` around this thing, placed on each level's spawn point. It
// opens the shop panel while the main mover stands inside and switches the selling on while the
// crew carries a load there; the HUD does the selling.
#include "platform/scene/Handle.h"
#include "presentation/BaseThing.h"

namespace CustomGame {

class AiMain;

class ShopManager : public Core::BaseThing {
public:
    float areaRadius = 2;
    bool shopLock = false;
    Platform::Ref<AiMain> mainAI;

    void Init() override { BaseThing::Init(); }
    // Watches the main mover the crew has just spawned; unlocks the panel.
    void Reset() override;
    bool isAiDetected() const;
    bool aiDetected() const { return isAiDetected(); }
    bool DoUpdate() override;
};

}  // namespace CustomGame
