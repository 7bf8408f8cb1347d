/*
 * Turns a request to play a sound into a table lookup, a pick of a variant and a play on an audio
 * source. PlayFromTransformLocalNeutral filters the request and starts PlayAfterDelay, which finds
 * the record, has a variant chosen and hands it to CreateAndPlayAndPitch. The record and the
 * variant in use pass between these steps through members, which works because no wait lies
 * between setting and using them. The volume half maps the slider value to decibels on the mixer
 * and stores it in the save.
 */
#include "presentation/SoundManager.h"

#include "data/AudioTemplate.h"
#include "data/BaseData.h"
#include "data/CoreData.h"
#include "data/SaveManager.h"
#include "data/SoundInfos.h"
#include "input/CurveManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioServer.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "utils/ICoreGame.h"

namespace Core {

using Platform::AudioSource;
using Platform::Log;
using Platform::Ref;

void SoundManager::Init(ICoreGame& game_) {
    _game = &game_;
    // Sources play silently in a scene without ears; the mixer does no placement, so any object will do.
    // The loading scene's ears do not count: they are switched off and go with that scene.
    const Platform::Scene* own = Object().GetScene();
    const Platform::AudioListener* ears = own ? own->FindFirst<Platform::AudioListener>(false) : nullptr;
    if (!ears || !ears->IsEnabled()) Object().AddComponent<Platform::AudioListener>();
    // Needs _game from above to reach the save and the curves. It also writes the value just read
    // back to the save.
    OnChangeVolumeSFX(SavedVolume());
}

ICoreGame* SoundManager::Game() const { return _game ? _game : ICoreGame::Instance(); }

float SoundManager::SavedVolume() const {
    ICoreGame* game = Game();
    Core::SaveManager* save = game ? game->SaveManager.Get() : nullptr;
    // Without a save the volume counts as 0, which makes PlayFromTransformLocalNeutral drop the
    // request.
    return save ? save->VolumeSFX() : 0.0f;
}

Platform::AudioMixer& SoundManager::Mixer() {
    if (!mixerMaster) {
        mixerMaster = &Platform::AudioServer::Of(Platform::Engine::Current()).Mixer();
        // Done only for the mixer taken from the engine; one assigned beforehand is used as it is.
        ExposeVolumeSFX(*mixerMaster);
    }
    return *mixerMaster;
}

void SoundManager::ExposeVolumeSFX(Platform::AudioMixer& mixer) {
    float db = 0;
    // The read only tests whether the parameter exists; the level it returns is dropped.
    if (!mixer.GetFloat(kVolumeParameter, db)) mixer.Expose(kVolumeParameter, kEffectsGroup);
}

void SoundManager::PlayFromTransformLocalNeutral(SoundSettings& soundSettings_, Platform::Transform& tsfm_) {
    ICoreGame* game = Game();
    if (!Platform::Engine::HasCurrent() || !game || !game->GameOptions().isPlayEffect) return;
    if (!soundSettings_.IsInGame || SavedVolume() <= 0 || soundSettings_.TypeSound.IsNone()) return;
    // The routine holds the setting by reference, so it also gets a weak watch on it and a handle
    // to the object, which tell after the delay whether both still exist.
    StartRoutine(PlayAfterDelay(soundSettings_, soundSettings_.Watch(), &tsfm_.Object()));
}

bool SoundManager::PlayMoment(SoundRef kind, float minGapSecs) { return _moments.Play(*this, kind, Tf(), minGapSecs); }

bool SoundManager::PlayMomentOfGame(SoundRef kind, float minGapSecs) {
    ICoreGame* game = ICoreGame::Instance();
    SoundManager* sounds = game ? game->SoundManager.Get() : nullptr;
    return sounds && sounds->PlayMoment(kind, minGapSecs);
}

Platform::Routine SoundManager::PlayAfterDelay(SoundSettings& settings, std::weak_ptr<const char> settingsAlive,
                                               Ref<Platform::SceneObject> parent) {
    if (settings.delaySecs > 0) {
        co_await Platform::WaitSeconds(settings.delaySecs);
        // The owner of the setting or of the transform may have gone while we waited.
        if (settingsAlive.expired() || !parent) co_return;
    }
    sndInfo = FindRecord(Game(), settings.TypeSound);
    if (!sndInfo) {
        Log::Error("[SoundManager] the sound table holds no record for " + settings.TypeSound.ToString());
        co_return;
    }
    SetAudioSourceFromRefAndLivingType();
    if (!audioSourceToUse) co_return;
    CreateAndPlayAndPitch(*audioSourceToUse, settings.audio1, parent->Tf(), SoundStyle::SFX, settings.volumeMult,
                          settings.pitchMin, settings.pitchMax, settings.IsPitchChanged());
}

// The enum value is itself the index, so the table must list its entries in value order: a kind of
// value 3 reads entry 3. When a game is given, only its registries are consulted; the CoreData
// singleton serves standard kinds when there is none. A negative value turns into a huge size_t
// and fails the range test, like an index past the end.
SoundInfos* SoundManager::FindRecord(ICoreGame* game, const TypeOfSound& kind) {
    std::vector<SoundInfos>* table = nullptr;
    size_t index = 0;
    if (kind.IsStandard()) {
        if (Core::CoreData* data = game ? game->CoreData.Get() : CoreData::Instance()) table = &data->allSoundInfos;
        index = static_cast<size_t>(kind.valStandard);
    } else {
        if (BaseData* data = game ? game->AllDataSpecific() : nullptr) table = &data->allSoundInfos;
        index = static_cast<size_t>(kind.valCustom);
    }
    return table && index < table->size() ? &(*table)[index] : nullptr;
}

void SoundManager::SetAudioSourceFromRefAndLivingType() {
    sndStyleToUse = SoundStyle::SFX;
    audioSourceToUse = nullptr;
    if (!sndInfo) return;
    sndInfo->SetupRandomIndex();
    // This only warns; the variant is still fetched below.
    if (sndInfo->TypeSound.IsNone())
        Log::Warning(std::string(kMsgNotSupported) + sndInfo->TypeSound.ToString() + " not supported");
    audioSourceToUse = sndInfo->Audio();
}

void SoundManager::CreateAndPlay(const AudioTemplate& source, Ref<AudioSource>& sourceToPlay, Platform::Transform& parent,
                                 SoundStyle sndType) {
    // The two zero pitch bounds are not read, because doPitch is false.
    CreateAndPlayAndPitch(source, sourceToPlay, parent, sndType, 1, 0, 0, false);
}

void SoundManager::CreateAndPlayAndPitch(const AudioTemplate& source, Ref<AudioSource>& sourceToPlay, Platform::Transform& parent,
                                         SoundStyle sndType, float volumeMult, float pitchMin, float pitchMax, bool doPitch) {
    AudioSource* target = sourceToPlay.Get();
    if (!target) {
        // Nothing is copied under an inactive parent, so sourceToPlay stays empty and a later play
        // can still choose the parent.
        if (!parent.Object().IsActiveInHierarchy()) return;
        target = &source.CopyUnder(parent);
        sourceToPlay = target;
    } else if (!target->Object().IsActiveInHierarchy()) {
        return;
    }
    // The volume is worked out from the template and not from the target, so repeated plays do not
    // compound the factor: 0.8 with a factor of 0.5 gives 0.4 each time.
    if (sndType == SoundStyle::Music || sndType == SoundStyle::SFX) target->volume = source.volume * volumeMult;
    else Log::Warning("[SoundManager] CreateAndPlay sndType: " + EnumName(sndType) + " not supported for sound volume");
    if (target->clip != source.clip) target->clip = source.clip;
    // The drawn value replaces the source's pitch and does not scale it.
    if (doPitch) target->pitch = Platform::Random::Range(pitchMin, pitchMax);
    target->Play();
    LastAudioPlayed = target;
}

void SoundManager::OnChangeVolumeSFX(float newVolumeSliderValue) {
    ICoreGame* game = Game();
    const Core::CurveManager* curves = game && game->CurveManager ? game->CurveManager.Get() : CurveManager::instance();
    const float decibels = curves ? curves->curveVolumeSliderToDB.Evaluate(newVolumeSliderValue)
                                  : DefaultCurves::VolumeSliderToDB().Evaluate(newVolumeSliderValue);
    if (!Mixer().SetFloat(kVolumeParameter, decibels)) Log::Error(kMsgVolumeFailed);
    // The slider value is saved even when the mixer refused the level.
    if (Core::SaveManager* save = game ? game->SaveManager.Get() : nullptr) save->SetVolumeSFX(newVolumeSliderValue);
}

SoundSettings SoundManager::SettingsFor(const TypeOfSound& kind) {
    const SoundInfos* record = FindRecord(ICoreGame::Instance(), kind);
    SoundSettings settings = record ? record->defaultPlay : SoundSettings(kind);
    // The record is found by position, so the kind asked for is written over whatever key its
    // default play carries.
    settings.TypeSound = kind;
    settings.audio1.Reset();  // the caller's setting gets a source of its own
    return settings;
}

}  // namespace Core
