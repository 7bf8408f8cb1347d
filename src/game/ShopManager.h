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
    static inline ShopManager* instance = nullptr;  // declared for games that publish one; never set here
    float areaRadius = 2;
    bool shopLock = false;
    Platform::Ref<AiMain> mainAI;

    void Init() override { BaseThing::Init(); }
    // Watches the main mover the crew has just spawned; unlocks the panel.
    void Reset() override;
    bool isAiDetected() const;
    bool aiDetected() const { return isAiDetected(); }
    // The coin value of the working coin level.
    int grassCountForOneCoin() const;
    bool DoUpdate() override;
};

}  // namespace CustomGame
