#pragma once
// Plays the game's sound effects. Callers hand over a SoundSettings and a transform, never a file:
// the kind is looked up in the data registry, one of its variants is picked at random and copied
// once into the setting's own audio source, which every later play of that setting reuses. The
// manager also owns the effects volume: the saved slider value, mapped to decibels on the mixer.
#include <memory>
#include <string>

#include "data/SoundRef.h"
#include "data/SoundSettings.h"
#include "data/SoundStyle.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "presentation/SoundMoments.h"
#include "utils/EnumInfo.h"

namespace Platform {
class AudioMixer;
class AudioSource;
class SceneObject;
class Transform;
}  // namespace Platform

namespace Core {

class AudioTemplate;
class ICoreGame;
class SoundInfos;

class SoundManager : public Platform::Component {
public:
    using SoundStyle = Core::SoundStyle;

    // The mixer's exposed level of the effects group, in decibels.
    static constexpr const char* kVolumeParameter = "volumeSFX";
    static constexpr const char* kEffectsGroup = "SFX";

    // Authoring; when none is given, Init takes the engine's mixer and exposes the effects level.
    Platform::AudioMixer* mixerMaster = nullptr;
    Platform::Ref<Platform::AudioSource> LastAudioPlayed;

    // Keeps the game, applies the saved effects volume, and makes sure the scene can hear.
    void Init(ICoreGame& game_);
    void DoUpdate() { ++_updates; }  // nothing to do per frame; counted for the frame's checks
    int UpdateCount() const { return _updates; }

    // The normal way to play: dropped unless effects are on, the setting is in game, the saved
    // volume is above 0 and a kind is named. After the setting's delay (game time), plays a random
    // variant from the transform of the setting's first play.
    void PlayFromTransformLocalNeutral(SoundSettings& soundSettings_, Platform::Transform& tsfm_);
    // A moment of the game that has no setting of its own: `kind`'s authored play, from this
    // manager's object, which outlives whatever made the moment (a cut blade is gone at the end of
    // the frame). Skipped when the kind was asked less than `minGapSecs` of real time before.
    bool PlayMoment(SoundRef kind, float minGapSecs = 0);
    // The same on the running game's sound manager; false without one.
    static bool PlayMomentOfGame(SoundRef kind, float minGapSecs = 0);
    // The volume slider (0..1): mixer level through the shared slider-to-decibel curve, then saved.
    void OnChangeVolumeSFX(float newVolumeSliderValue);

    // Copies `source` under `parent` into `sourceToPlay` when that is empty, then plays it.
    void CreateAndPlay(const AudioTemplate& source, Platform::Ref<Platform::AudioSource>& sourceToPlay,
                       Platform::Transform& parent, SoundStyle sndType);
    void CreateAndPlayAndPitch(const AudioTemplate& source, Platform::Ref<Platform::AudioSource>& sourceToPlay,
                               Platform::Transform& parent, SoundStyle sndType, float volumeMult, float pitchMin, float pitchMax,
                               bool doPitch = true);
    // Picks the variant of the record of the play in progress.
    void SetAudioSourceFromRefAndLivingType();

    // The authored way to play `kind` (its record's default play), or a plain setting of the kind.
    static SoundSettings SettingsFor(const TypeOfSound& kind);
    // Exposes the effects group's level under kVolumeParameter, unless something is exposed there.
    static void ExposeVolumeSFX(Platform::AudioMixer& mixer);

    static constexpr const char* kMsgNotSupported = "[SoundManager] SetAudioSourceFromRefAndLivingType, sndRef: ";
    static constexpr const char* kMsgVolumeFailed = "[SoundManager] OnChangeVolumeSFX didn't work :(";

private:
    Platform::Routine PlayAfterDelay(SoundSettings& settings, std::weak_ptr<const char> settingsAlive,
                                     Platform::Ref<Platform::SceneObject> parent);
    // The record of `kind` in the framework or game registry; none when missing.
    static SoundInfos* FindRecord(ICoreGame* game, const TypeOfSound& kind);
    // The game given to Init, else the published one (plays asked before the frame's Init).
    ICoreGame* Game() const;
    float SavedVolume() const;
    Platform::AudioMixer& Mixer();

    const AudioTemplate* audioSourceToUse = nullptr;
    SoundStyle sndStyleToUse = SoundStyle::SFX;
    ICoreGame* _game = nullptr;  // owner; lives as long as the main scene
    SoundInfos* sndInfo = nullptr;
    SoundMoments _moments;
    int _updates = 0;
};

}  // namespace Core
