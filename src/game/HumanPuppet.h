#pragma once
// The animated body of a mover, until the presentation layer's puppets land: it plays an animation
// kind by firing the animator trigger of the same name ("Idle", "Run"), as the puppets' authored
// records will.
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Animator;
}

namespace CustomGame {

enum class EnumAnimationHumanType {
    None = 0,
    Idle = 1,
    Walk = 2,
    Run = 3,
    Dance1 = 4,
    Dance2 = 5,
    Dance3 = 6,
    Death = 7,
    Fail = 8
};

class HumanPuppet : public Platform::Component {
public:
    static constexpr std::string_view kTriggerIdle = "Idle";
    static constexpr std::string_view kTriggerRun = "Run";

    Platform::Ref<Platform::Animator> animator;

    // Idle and Run only; other kinds have no record in this game and play nothing.
    void PlayAnimation(EnumAnimationHumanType animationType);
};

}  // namespace CustomGame
