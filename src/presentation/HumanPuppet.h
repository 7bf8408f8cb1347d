#pragma once
// An animated human figure: plays animations by kind through its animator, as the registry's
// animation records say, picks random dances, and switches between animation and ragdoll.
#include <vector>

#include "data/EnumAnimationHumanType.h"
#include "data/InfoAnimationHuman.h"
#include "platform/animation/Animator.h"
#include "platform/math/Vec.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Handle.h"
#include "presentation/Base3dPuppet.h"

namespace Core {

class HumanPuppet : public Base3dPuppet {
public:
    static constexpr const char* kErrorNoParameter = "You need to setup animation Parameter in coreData";
    static constexpr const char* kErrorNeedsBool = "This animation need a boolean parameter";
    static constexpr const char* kWarningEmptySlot = "There is an index of ragdollRigidbodies array empty";

    Platform::Ref<Platform::Animator> animator;
    std::vector<Platform::Ref<Platform::Rigidbody>> ragdollRigibodies;
    bool _isRagdollActive = false;  // kept with the figure's data; nothing reads it

    // Plays the registry's record for the kind; a Bool record needs the form with a value.
    // A parameter type outside the enumeration throws std::out_of_range.
    void PlayAnimation(EnumAnimationHumanType animationType);
    void PlayAnimation(EnumAnimationHumanType animationType, bool value);
    void PlayAnimationTrigger(const InfoAnimationHuman& infoAnimationHuman);
    void PlayAnimationBool(const InfoAnimationHuman& infoAnimationHuman, bool value);
    // Only Trigger dances play; with no dance record nothing does.
    void PlayAnimationRandomDance();

    // Hands the ragdoll's bodies to physics and stops the animator.
    void EnableRagdoll();
    // Makes the bodies kinematic again; the animator restarts only when asked.
    void DisableRagdoll(bool reEnableAnimator = false);
    // An impulse of dir × power on every ragdoll body.
    void addForceToRagdoll(Platform::Vec3 dir, float power);

private:
    void Play(const InfoAnimationHuman& info, const bool* value);
    void SetRagdollKinematic(bool kinematic);
};

}  // namespace Core
