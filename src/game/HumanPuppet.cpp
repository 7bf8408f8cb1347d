#include "game/HumanPuppet.h"

#include <string>

#include "platform/animation/Animator.h"

namespace CustomGame {

void HumanPuppet::PlayAnimation(EnumAnimationHumanType animationType) {
    Platform::Animator* a = animator.Get();
    if (!a) return;
    std::string fire, drop;
    if (animationType == EnumAnimationHumanType::Idle) {
        fire = kTriggerIdle;
        drop = kTriggerRun;
    } else if (animationType == EnumAnimationHumanType::Run) {
        fire = kTriggerRun;
        drop = kTriggerIdle;
    } else {
        return;
    }
    // A trigger fired in the state it leads to stays pending; the other kind's would then undo this one.
    a->ResetTrigger(drop);
    a->SetTrigger(fire);
    a->speed = 1;
}

}  // namespace CustomGame
