#pragma once
// A mover's cutter: a trigger volume that cuts every blade it touches while enabled. The main
// mover's cutter also tells the grass shaders where it is and how far the blades bend away.
#include "platform/scene/Component.h"

namespace CustomGame {

class CutManager : public Platform::Component {
public:
    static constexpr const char* kTagGrass = "Grass";
    static constexpr float kRangeMin = 1.05f;
    static constexpr float kRangeMax = 1.4f;

    bool canCut = false;  // written every frame by the mover
    bool isMainAI = false;

    // lerp(1.05, 1.4, (speedLevel + 1) / 10), clamped at 1.4.
    static float GlobalRange(int speedLevel);

    void OnTriggerEnter(Platform::Collider& other) override { TryCut(other); }
    void OnTriggerStay(Platform::Collider& other) override { TryCut(other); }

protected:
    void OnFrame() override;

private:
    void TryCut(Platform::Collider& other);
};

}  // namespace CustomGame
