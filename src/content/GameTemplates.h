#pragma once
// The lawn game's object templates: the main mover and the worker, the ordinary and alternative
// grass blades, the cut effect and the crosshair. Meshes and materials are made once and shared,
// so that every blade draws in one batch.
#include <memory>

#include "game/level/LevelNavigation.h"
#include "platform/scene/Template.h"

namespace Content {

struct MoverLook {
    float workerScale = 0.85f;                                        // workers ride smaller mowers than the player's
    float cutterRadius = CustomGame::LevelNavigation::kCutterRadius;  // before the speed upgrade's scale
    float agentRadius = CustomGame::LevelNavigation::kMoverRadius;
    float normalSpeed = 4;
    float fullSpeed = 6;
    float viewAngle = 120;
};

class GameTemplates {
public:
    static constexpr const char* kMainMover = "MainMover";
    static constexpr const char* kWorker = "Worker";
    static constexpr const char* kBlade = "GrassBlade";
    static constexpr const char* kBladeAlt = "GrassBladeAlt";
    static constexpr const char* kCutFx = "CutFx";
    static constexpr const char* kLayerMovers = "Player";

    static Platform::Template Mover(bool isMain, const MoverLook& look = {});
    // The blade's trigger is a sphere around its lower half, tagged "Grass".
    static Platform::Template Blade(bool alternative);
    static std::shared_ptr<const Platform::Template> CutFx();
    static Platform::Template Crosshair();
};

}  // namespace Content
