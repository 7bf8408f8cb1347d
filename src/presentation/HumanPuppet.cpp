/*
 * Turns an animation kind into a parameter change on the animator, and switches the body between
 * animation and physics. PlayAnimation fetches the record for a kind, Play picks the trigger or
 * the bool path by the record's parameter type, and that path sets the parameter and the
 * animator's speed. The ragdoll methods work on the same animator, switching it off or on along
 * with the bodies' kinematic state. With an empty animator the trigger and bool paths do nothing.
 */
#include "presentation/HumanPuppet.h"

#include <stdexcept>
#include <string>

#include "platform/log/Log.h"

namespace Core {
namespace {

[[noreturn]] void OutOfRange(EnumAnimationParameterType type) {
    throw std::out_of_range("HumanPuppet: animation parameter type " + std::to_string(static_cast<int>(type)) +
                            " is out of range");
}

}  // namespace

// A null value means that the caller gave no bool, which is an error for a Bool record; a Trigger
// record ignores a value that was given.
void HumanPuppet::Play(const InfoAnimationHuman& info, const bool* value) {
    switch (info.ParameterType) {
        case EnumAnimationParameterType::None: Platform::Log::Error(kErrorNoParameter); return;
        case EnumAnimationParameterType::Bool:
            if (value) PlayAnimationBool(info, *value);
            else Platform::Log::Error(kErrorNeedsBool);
            return;
        case EnumAnimationParameterType::Trigger: PlayAnimationTrigger(info); return;
    }
    // Reached only when the record holds a number outside the enumeration, since each listed type
    // returns above.
    OutOfRange(info.ParameterType);
}

void HumanPuppet::PlayAnimation(EnumAnimationHumanType animationType) {
    Play(InfoAnimationHuman::GetInfoAnimationHuman(animationType), nullptr);
}

void HumanPuppet::PlayAnimation(EnumAnimationHumanType animationType, bool value) {
    Play(InfoAnimationHuman::GetInfoAnimationHuman(animationType), &value);
}

void HumanPuppet::PlayAnimationTrigger(const InfoAnimationHuman& infoAnimationHuman) {
    Platform::Animator* a = animator.Get();
    if (!a) return;
    a->SetTrigger(infoAnimationHuman.ParameterName);
    // The speed belongs to the whole animator, not to this one animation, and stays in force until
    // something sets it again.
    a->speed = infoAnimationHuman.AnimationSpeed;
}

void HumanPuppet::PlayAnimationBool(const InfoAnimationHuman& infoAnimationHuman, bool value) {
    Platform::Animator* a = animator.Get();
    if (!a) return;
    a->SetBool(infoAnimationHuman.ParameterName, value);
    a->speed = infoAnimationHuman.AnimationSpeed;
}

void HumanPuppet::PlayAnimationRandomDance() {
    const InfoAnimationHuman* dance = InfoAnimationHuman::GetRandomDanceAnimation();
    if (!dance) return;
    switch (dance->ParameterType) {
        case EnumAnimationParameterType::None:
        case EnumAnimationParameterType::Bool: return;
        case EnumAnimationParameterType::Trigger: PlayAnimationTrigger(*dance); return;
    }
    OutOfRange(dance->ParameterType);
}

void HumanPuppet::SetRagdollKinematic(bool kinematic) {
    for (const auto& ref : ragdollRigibodies) {
        Platform::Rigidbody* body = ref.Get();
        if (!body) {
            Platform::Log::Warning(kWarningEmptySlot);
            continue;
        }
        body->SetKinematic(kinematic);
    }
}

void HumanPuppet::EnableRagdoll() {
    // The animator goes off before the bodies are released, so that it does not keep posing limbs
    // that physics is about to move.
    if (Platform::Animator* a = animator.Get(); a && a->IsEnabled()) a->SetEnabled(false);
    SetRagdollKinematic(false);
}

void HumanPuppet::DisableRagdoll(bool reEnableAnimator) {
    if (ragdollRigibodies.empty()) return;
    if (Platform::Animator* a = animator.Get(); reEnableAnimator && a && !a->IsEnabled()) a->SetEnabled(true);
    SetRagdollKinematic(true);
}

void HumanPuppet::addForceToRagdoll(Platform::Vec3 dir, float power) {
    for (const auto& ref : ragdollRigibodies)
        if (Platform::Rigidbody* body = ref.Get()) body->AddForce(dir * power, Platform::ForceMode::Impulse);
}

}  // namespace Core
