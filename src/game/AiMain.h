#pragma once
// The main mover: steered directly by the joystick, it leads the workers and keeps them on a ring
// around itself, fixed in world axes.
#include <vector>

#include "game/Ai.h"

namespace CustomGame {

class AiMain : public Ai {
public:
    static constexpr float kRadiusSmallRing = 1.8f;
    static constexpr float kRadiusLargeRing = 2.5f;
    static constexpr int kSmallRingMax = 5;
    static constexpr float kMainTurnFactor = 4;
    static constexpr float kMoveFactor = 0.5f;

    std::vector<Platform::Ref<Ai>> ais;
    Platform::Vec3 movement{};
    float radius = 2;
    Platform::Ref<Platform::SceneObject> head;

    void updateGrassCutBehaviour() override { Ai::updateGrassCutBehaviour(); }
    // Sends every worker and itself to the spawn point at full speed.
    void startEndCinematicAi() override;
    void move();

protected:
    void OnFrame() override;

private:
    void updateAiPosition();
    void extraRotationMain();
};

}  // namespace CustomGame
