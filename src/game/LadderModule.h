#pragma once
// Joins two points of a level: when the crosshair comes within an end's trigger it is carried to
// the centre of the other end, and the ladder then waits until the crosshair has left the end it
// arrived at before it carries it again. Runs whether or not the game is running.
#include "game/Ladder.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace CustomGame {

struct LevelDescription;

class LadderModule : public Platform::Component {
public:
    static constexpr const char* kMsgTeleporting = "Teleporting Crosshair";

    bool isLocked = true;
    Ladder topLadder;
    Ladder bottomLadder;
    Ladder::LadderSide side = Ladder::LadderSide::Top;  // the end the crosshair was last taken from
    bool isLadderingProcess = false;                    // not read
    bool waitTriggerExit = false;

    // Gives each ladder of a built level ("Ladders/Ladder i") an unlocked module whose ends are its
    // "Top" and "Bottom" children, with the level's radius.
    static void AddToLevel(Platform::SceneObject& levelRoot, const LevelDescription& level);

protected:
    void OnFrame() override;

private:
    void telepCrosshair(Platform::Vec3 pos);
};

}  // namespace CustomGame
