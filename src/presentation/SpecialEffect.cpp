/*
 * Runs one visual effect from its placement to its return to the parent it started under. The
 * five-argument Init places the object, starts particles, sound and camera shake, then either
 * schedules the stop and the destroy or leaves the end to DoUpdate, which waits until sound and
 * particles are done. Destroying here means reparenting and deactivating, so the same object can
 * be started again. Stop and destroy requests are also kept as flags, which OnActivate carries out
 * if they are still pending.
 */
#include "presentation/SpecialEffect.h"

#include "input/BaseCameraManager.h"
#include "platform/graphics/Material.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "presentation/SoundManager.h"
#include "utils/GameObjTool.h"
#include "utils/ICoreGame.h"
#include "utils/TextOf.h"

namespace Core {

void SpecialEffect::Init() {
    BaseThing::Init();
    // This is the home that DestroyFinal and a pool reset return to, so it has to be recorded
    // before the first run moves the object elsewhere.
    Platform::Transform* parent = Tf().Parent();
    _tsfmParentInit = parent ? &parent->Object() : nullptr;
}

Platform::Transform* SpecialEffect::ParentInit() const {
    // A parent destroyed in the meantime gives null, just like an object that had no parent to
    // begin with.
    Platform::SceneObject* parent = _tsfmParentInit.Get();
    return parent ? &parent->Tf() : nullptr;
}

void SpecialEffect::FollowTsfmNoAnchor(Platform::Transform* tsfmToFollow_) {
    _tsfmToFollow = tsfmToFollow_ ? &tsfmToFollow_->Object() : nullptr;
}

void SpecialEffect::Place(Platform::Vec3 pos, Platform::Quat rot) {
    ICoreGame* game = ICoreGame::Instance();
    if (isUI) {
        SetPosition(pos);
        GameObjTool::AnchorRectTrsfmToCanvas(Tf(), game ? game->InteractiveCanvasTransform() : nullptr);
    } else {
        Platform::SceneObject* root = game ? game->SpecialEffectsRoot() : nullptr;
        Tf().SetParent(root ? &root->Tf() : nullptr, true);
        SetPosition(pos);
    }
    Tf().SetRotation(rot);
}

void SpecialEffect::Init(Platform::Vec3 pos, Platform::Quat rot, bool isPlaySound, float timeToStop, float timeToDestroy) {
    // Ends the waits of the previous run; a stop or destroy routine left over from it would
    // otherwise cut this run short.
    StopAllRoutines();
    // A follow target lasts for one run, so FollowTsfmNoAnchor has to be called after this Init.
    _tsfmToFollow.Reset();
    Place(pos, rot);
    bool worldSpace = false;
    for (const auto& ps : particlesNow)
        if (ps && ps->simulationSpace == Platform::ParticleSpace::World) worldSpace = true;
    if (worldSpace) {
        // Particles left in the world by a previous run are cleared by a fresh activation.
        Object().SetActive(false);
        Object().SetActive(true);
    }
    _isReadyToRestart = false;
    _posInit = pos;
    _rot = rot;
    IsAlive = true;
    PlayParticles();
    ICoreGame* game = ICoreGame::Instance();
    if (isPlaySound && game && game->SoundManager) game->SoundManager->PlayFromTransformLocalNeutral(sound1, Tf());
    if (BaseCameraManager* cam = game ? game->cam() : nullptr) cam->StartShake(shake);
    timeAlive = 0;
    _timeStop = -1;
    // An explicit time overrides the automatic end: a timeToStop of 2 with a timeToDestroy of -1
    // takes the timed path even when isAutoDestroy is set.
    _useAutoDestroy = isAutoDestroy && timeToStop < 0 && timeToDestroy < 0;
    if (_useAutoDestroy) return;  // returns by itself once sound and particles are done

    // A negative argument means "not given" and falls back to the authored value, while 0 counts
    // as given and stops at once.
    float stopDelay = timeToStop >= 0 ? timeToStop : timeToStopSecs;
    if (stopDelay < 0) {
        Platform::Log::Error(kMsgNoTimeToStop + ToString());
        // AskStop treats -1 like 0, so the particles are stopped immediately.
        stopDelay = -1;
    }
    _timeStop = stopDelay;
    AskStop(stopDelay);
    const float destroyDelay = timeToDestroy >= 0 ? timeToDestroy : timeToDestroySec;
    // With no destroy time either, the run stays alive after the stop until a destroy is asked for
    // or a pool reset ends it.
    if (destroyDelay >= 0) AskDestroy(destroyDelay);
}

// Answers false only when the run was already over on entry; the frame that ends it still answers
// true.
bool SpecialEffect::DoUpdate() {
    if (!IsAlive) return false;
    timeAlive += Platform::Time::frameDelta();
    // The target is held through a handle, so losing it merely ends the following and leaves the
    // effect at its last position.
    if (Platform::SceneObject* followed = _tsfmToFollow.Get()) SetPosition(followed->Tf().Position());
    if (_useAutoDestroy && !IsSoundPlaying() && !AreParticlesAlive()) {
        StopFinal();
        DestroyFinal();
    }
    return true;
}

bool SpecialEffect::IsSoundPlaying() const {
    if (!sound1.IsInGame || sound1.TypeSound.IsNone()) return false;
    const Platform::AudioSource* audio = sound1.audio1.Get();
    return audio && audio->IsPlaying();
}

bool SpecialEffect::AreParticlesAlive() const {
    for (const auto& ps : particlesNow)
        if (const Platform::ParticleSystem* p = ps.Get(); p && p->IsAlive(true)) return true;
    return false;
}

Platform::Routine SpecialEffect::crtn_Stop(float secs) {
    co_await Platform::WaitSeconds(secs);
    StopFinal();
}

Platform::Routine SpecialEffect::crtn_Destroy(float secs) {
    co_await Platform::WaitSeconds(secs);
    DestroyFinal();
}

void SpecialEffect::AskStop(float timeToWaitSecs) {
    if (timeToWaitSecs <= 0) {
        StopFinal();
        return;
    }
    // The flag stays set during the wait, so if the object is switched off and on again before the
    // wait ends, OnActivate stops the particles right then.
    isWantedStop = true;
    // Inactive, the stop waits for the next activation.
    if (Object().IsActiveInHierarchy()) StartRoutine(crtn_Stop(timeToWaitSecs));
}

void SpecialEffect::StopFinal() {
    for (const auto& ps : particlesNow)
        if (Platform::ParticleSystem* p = ps.Get()) p->Stop(true, Platform::ParticleStopBehavior::StopEmitting);
    isWantedStop = false;
}

void SpecialEffect::AskDestroy(float timeToWaitSecs) {
    if (!IsAlive) return;
    isWantedDestroy = true;
    if (!Object().IsActiveInHierarchy()) return;  // done at the next activation
    if (timeToWaitSecs > 0) StartRoutine(crtn_Destroy(timeToWaitSecs));
    else DestroyFinal();
}

void SpecialEffect::DestroyFinal() {
    // Lets a run end only once: a timed destroy that arrives after the run is over does nothing.
    if (!IsAlive) return;
    IsAlive = false;
    isWantedDestroy = false;
    _isReadyToRestart = true;
    Tf().SetParent(ParentInit(), true);
    // Passing false for isFromPool skips the reset branch of SetActive, whose work has just been
    // done here.
    SetActive(false, false);
}

void SpecialEffect::SetActive(bool isActive_, bool isFromPool) {
    if (!isActive_ && isFromPool && IsActive()) {
        // Taken back by a pool reset: the run ends here, so that no pending mark of it returns
        // the copy the pool hands out next, and a copy anchored to a level object is not
        // destroyed with that object.
        isWantedStop = false;
        isWantedDestroy = false;
        IsAlive = false;
        _isReadyToRestart = true;
        Tf().SetParent(ParentInit(), true);
    }
    BaseThing::SetActive(isActive_, isFromPool);
}

void SpecialEffect::OnActivate() {
    // DestroyFinal leaves isWantedStop alone, so when both are pending the stop is still carried
    // out and its flag cleared.
    if (isWantedDestroy) DestroyFinal();
    if (isWantedStop) StopFinal();
}

void SpecialEffect::PlayParticles() {
    for (const auto& ps : particlesNow)
        if (Platform::ParticleSystem* p = ps.Get()) p->Play(true);
}

Platform::ParticleSystem* SpecialEffect::PartSystem() const {
    // Gives a system only when the list holds exactly one that still exists; an empty list,
    // several entries or a lost one log the error and give null.
    if (particlesNow.size() == 1)
        if (Platform::ParticleSystem* p = particlesNow[0].Get()) return p;
    Platform::Log::Error(kMsgNoParticles);
    return nullptr;
}

void SpecialEffect::SetParticlePosition(const std::vector<Platform::Vec3>& allPos) {
    Platform::ParticleSystem* ps = PartSystem();
    if (!ps) return;
    // The buffer is kept between calls and only ever grows, so it is not allocated anew each time.
    if (m_Particles.size() < static_cast<size_t>(ps->maxParticles)) m_Particles.resize(static_cast<size_t>(ps->maxParticles));
    ps->Emit(static_cast<int>(allPos.size()));
    const int alive = ps->GetParticles(m_Particles);
    // The number alive can differ from the number of positions, so the smaller one bounds the
    // loop: 3 alive and 5 positions move 3 particles. The write-back below still covers all that
    // are alive.
    const int n = std::min(alive, static_cast<int>(allPos.size()));
    for (int i = 0; i < n; ++i) m_Particles[static_cast<size_t>(i)].position = allPos[static_cast<size_t>(i)];
    ps->SetParticles(m_Particles, alive);
}

void SpecialEffect::SetParticleStartColor(Platform::Color col_) {
    for (const auto& ps : particlesNow)
        if (Platform::ParticleSystem* p = ps.Get()) {
            p->startColor = col_;
            // With several systems, _mainModule ends up as the last one in the list that still
            // exists.
            _mainModule = p;
        }
}

void SpecialEffect::setProjectorSizeColor(float size, Platform::Color newColor) {
    for (const auto& ref : allProjectors)
        if (Platform::DecalProjector* d = ref.Get()) {
            d->orthographicSize = size;
            d->MaterialInstance().SetColor(Platform::Material::kColor, newColor);
            // The depth follows the size, so a size of 2 gives a far plane of 6.
            d->farClipPlane = size * 3;
        }
}

void SpecialEffect::setProjectorTex(std::shared_ptr<Platform::Texture> tex) {
    for (const auto& ref : allProjectors)
        if (Platform::DecalProjector* d = ref.Get()) d->MaterialInstance().SetTexture(Platform::DecalProjector::kTexture, tex);
}

void SpecialEffect::setMaterialColor(const std::string& shaderColorId, Platform::Color newColor) {
    for (const auto& ref : allMeshRenderers)
        if (Platform::MeshRenderer* r = ref.Get()) {
            // Several materials only cause a warning; the color is set either way.
            if (r->MaterialCount() > 1)
                Platform::Log::Warning("[SpecialEffect] WARNING setMaterialColor but mesh: " +
                                       GameObjTool::ParentFullName(r->Tf()) + " has multiple materials?");
            r->MaterialInstance().SetColor(shaderColorId, newColor);
        }
}

void SpecialEffect::AnchorToTsfm(Platform::Transform& tsfmParent_, bool keepPosRotScale) {
    Tf().SetParent(&tsfmParent_, true);
    if (keepPosRotScale) return;
    // These values are relative to the parent, so they are reset after it is set: the effect lands
    // on the parent's origin with its rotation and scale.
    Tf().SetLocalPosition(Platform::Vec3::Zero());
    Tf().SetLocalRotation(Platform::Quat::Identity());
    Tf().SetLocalScale(Platform::Vec3::One());
}

// Switches the object off directly and not through SetActive, so the run is not ended here:
// IsAlive and the pending flags keep their values for the next activation.
void SpecialEffect::Deactivate() {
    if (Object().IsActiveInHierarchy()) Object().SetActive(false);
}

void SpecialEffect::Activate() { Object().SetActive(true); }

std::string SpecialEffect::ToString() const {
    return "[GFX] name: " + Object().Name() + " path: " + GameObjTool::ParentFullName(Tf()) +
           " IsReadyToRestart: " + BoolText(_isReadyToRestart) +
           " activeInHierarchy: " + BoolText(Object().IsActiveInHierarchy());
}

}  // namespace Core
