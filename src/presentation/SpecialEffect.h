#pragma once
// A pooled visual effect: particle bursts, projected decals, coloured meshes, with a sound and a
// camera shake at start. It lives in game time: its clock and its stop and return delays follow
// the scaled frame time, so a time scale of 0 freezes it. A run either returns to its pool by
// itself once its sound and particles are finished, or stops and returns after given delays.
#include <string>
#include <vector>

#include "data/SoundSettings.h"
#include "input/ShakeSettings.h"
#include "platform/graphics/DecalProjector.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Particle.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/math/Quat.h"
#include "platform/scene/Handle.h"
#include "presentation/BaseThing.h"

namespace Platform {
class Texture;
}

namespace Core {

class SpecialEffect : public BaseThing {
public:
    static constexpr const char* kMsgNoTimeToStop = "[SpecialEffect] Init not auto destroy but no time to stop! ";
    static constexpr const char* kMsgNoParticles = "[SpecialEffect] PartSystem but no particles!";

    // ---- Authored ---------------------------------------------------------------------------
    std::vector<Platform::Ref<Platform::DecalProjector>> allProjectors;
    std::vector<Platform::Ref<Platform::ParticleSystem>> particlesNow;
    std::vector<Platform::Ref<Platform::MeshRenderer>> allMeshRenderers;
    SoundSettings sound1;
    ShakeSettings shake;
    bool isUI = false;
    bool isAutoDestroy = true;
    float timeToStopSecs = -1;
    float timeToDestroySec = -1;

    // ---- State of the current run -----------------------------------------------------------
    float timeAlive = 0;
    bool IsAlive = true;
    bool isWantedDestroy = false;
    bool isWantedStop = false;

    using BaseThing::Init;
    // Once, when its pool creates it: remembers the parent it returns under.
    void Init() override;
    virtual void Init(Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound = true, float timeToStop = -1,
                      float timeToDestroy = -1);
    virtual void AskStop(float timeToWaitSecs = 0);
    virtual void AskDestroy(float timeToWaitSecs = 0);
    bool DoUpdate() override;
    void SetActive(bool isActive_, bool isFromPool) override;
    std::string ToString() const override;

    void Restart(Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound = true, float timeToStop = -1,
                 float timeToDestroy = -1) {
        Init(pos, rot, isPlaySound, timeToStop, timeToDestroy);
    }
    void PlayParticles();
    void setProjectorSizeColor(float size, Platform::Color newColor);
    void setProjectorTex(std::shared_ptr<Platform::Texture> tex);
    void setMaterialColor(const std::string& shaderColorId, Platform::Color newColor);
    void AnchorToTsfm(Platform::Transform& tsfmParent_, bool keepPosRotScale = false);
    void FollowTsfmNoAnchor(Platform::Transform* tsfmToFollow_);
    void SetParticlePosition(const std::vector<Platform::Vec3>& allPos);
    void SetParticleStartColor(Platform::Color col_);
    void Deactivate();
    void Activate();

    // The only particle system; none, with an error line, unless there is exactly one.
    Platform::ParticleSystem* PartSystem() const;
    bool IsReadyToRestart() const { return _isReadyToRestart; }
    bool UsesAutoDestroy() const { return _useAutoDestroy; }
    float TimeStop() const { return _timeStop; }
    Platform::Transform* ParentInit() const;

protected:
    virtual void StopFinal();
    virtual void DestroyFinal();
    void OnActivate() override;

    bool _useAutoDestroy = false;
    Platform::Ref<Platform::SceneObject> _tsfmToFollow;  // by its object: transforms are not tracked
    bool _isReadyToRestart = false;
    std::vector<Platform::Particle> m_Particles;
    Platform::Ref<Platform::ParticleSystem> _mainModule;
    float _timeStop = -1;
    Platform::Vec3 _posInit{};
    Platform::Quat _rot = Platform::Quat::Identity();
    Platform::Ref<Platform::SceneObject> _tsfmParentInit;  // none: the scene root

private:
    Platform::Routine crtn_Stop(float secs);
    Platform::Routine crtn_Destroy(float secs);
    bool IsSoundPlaying() const;
    bool AreParticlesAlive() const;
    void Place(Platform::Vec3 pos, Platform::Quat rot);
};

}  // namespace Core
