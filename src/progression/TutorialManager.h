#pragma once
// Shows one tutorial pop-up at a time, an authored record of the game registry: its illustration,
// its localized description, an optional scene object shown outside the pop-up instead of the dark
// backdrop, a close button, show and hide timelines and a sound. The game is paused while a pop-up
// is up. Screens that draw a tutorial of their own use only the pause and the sound.
#include <vector>

#include "data/CustomKinds.h"
#include "data/SoundSettings.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Image;
class SceneObject;
class Text;
class TimelinePlayer;
}  // namespace Platform

namespace Core {

class ICoreGame;
class InfoTutorial;

class TutorialManager : public Platform::Component {
public:
    static constexpr const char* kMsgFullScreenNotSupported = "[TutoManager] Full Screen Tuto not supported";

    // The authored pop-up; any of them may be missing.
    Platform::Ref<Platform::Text> txtProTutoDesc;
    Platform::Ref<Platform::SceneObject> objCloseTutoPopup;
    Platform::Ref<Platform::Image> imgTutoBlackBG;
    Platform::Ref<Platform::Image> imgTutoPopupContent;
    Platform::Ref<Platform::Image> imgTutoCountBG;  // the counter badge, always hidden when a pop-up shows
    Platform::Ref<Platform::Text> txtProTutoCount;
    Platform::Ref<Platform::TimelinePlayer> animTutoShow;
    Platform::Ref<Platform::TimelinePlayer> animTutoHide;
    SoundSettings soundOnShow;

    bool IsShowingTutorialPopup = false;
    // The registry's pop-ups with a help priority above 0, in help order (built by Init).
    std::vector<InfoTutorial*> allTutoOrderedForHelp;

    // Keeps the owner and builds the help sequence from the game registry.
    void Init(ICoreGame& game_);
    void DoUpdate() { ++_updates; }  // nothing to do per frame; counted for the frame's checks
    int UpdateCount() const { return _updates; }

    // Shows the pop-up of that kind unless one is up already. Without an outside object the
    // backdrop shows and chaining counts as allowed; the close button shows exactly when chaining
    // is allowed.
    void ShowTutoPopup(EnumTutorialScreen typeTutoPopup, bool canChainToOtherTutorials);
    // The first pop-up of the help sequence, chaining allowed; nothing when the sequence is empty.
    void ShowAllTutorials();
    // For screens that draw their own tutorial: the sound, the flag and the pause.
    void ShowTutoPopup();
    void OnHideCurrentTutoPopup();
    // After `delaySecs` of game time: releases the record's illustration if loaded (no sweep of
    // unused assets), clears the content image and hides the showing record's outside object.
    Platform::Routine crtn_DelayedRessourceRelease(float delaySecs, InfoTutorial* iTutoToUnload_);

    InfoTutorial* ShowingPopup() const { return _iTutoShowingPopup; }
    InfoTutorial* LastShownPopup() const { return _iTutoLastShown; }

private:
    void PlaySoundOnShow();
    void PauseForPopup();

    ICoreGame* _game = nullptr;  // owner; lives as long as the main scene
    InfoTutorial* _iTutoShowingPopup = nullptr;
    InfoTutorial* _iTutoLastShown = nullptr;
    int _updates = 0;
};

}  // namespace Core
