/*
 * Shows tutorial pop-ups one at a time and pauses the game behind them. A typed request looks up
 * its record, fills in the picture and text, picks the elements to show, starts the animation,
 * then plays the sound and pauses. IsShowingTutorialPopup is set with the pause and cleared by
 * OnHideCurrentTutoPopup, which also resumes the game. Scene references that are not set are
 * skipped.
 */
#include "progression/TutorialManager.h"

#include <algorithm>

#include "data/BaseData.h"
#include "data/InfoTutorial.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/SoundManager.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

template <class T>
void SetShown(const Platform::Ref<T>& ref, bool shown) {
    if (T* element = ref.Get()) element->Object().SetActive(shown);
}

}  // namespace

void TutorialManager::Init(ICoreGame& game_) {
    _game = &game_;
    // Emptied first so that a second Init does not list the tutorials twice.
    allTutoOrderedForHelp.clear();
    BaseData* data = game_.AllDataSpecific();
    if (!data) return;
    // Taken by reference because the help list stores pointers into this table; the table must not
    // be reallocated while they are in use.
    for (InfoTutorial& tuto : data->allTutorialPopups)
        if (tuto.PriorityHelp > 0) allTutoOrderedForHelp.push_back(&tuto);
    // Stable: equal priorities keep their table order.
    std::stable_sort(allTutoOrderedForHelp.begin(), allTutoOrderedForHelp.end(),
                     [](const InfoTutorial* a, const InfoTutorial* b) { return a->CompareTo(*b) < 0; });
}

void TutorialManager::ShowTutoPopup(EnumTutorialScreen typeTutoPopup, bool canChainToOtherTutorials) {
    // A request made while a pop-up is open is dropped, not queued.
    if (IsShowingTutorialPopup) return;
    InfoTutorial* tuto = InfoTutorial::Get(typeTutoPopup);
    if (!tuto) return;
    _iTutoShowingPopup = tuto;
    _iTutoLastShown = tuto;
    if (tuto->isTextFullScreen) {
        Platform::Log::Error(kMsgFullScreenNotSupported);
        return;
    }

    if (Platform::Image* content = imgTutoPopupContent.Get()) {
        const std::shared_ptr<LoadedAsset> sprite = tuto->assetPopup.Sprite();
        // Without a sprite an empty name is set, so the previous tutorial's sprite name is not
        // kept.
        content->SetSprite(sprite ? sprite->name : std::string());
    }
    if (Platform::Text* desc = txtProTutoDesc.Get()) desc->SetText(tuto->textDesc.TextLocalized());

    SetShown(imgTutoCountBG, false);
    SetShown(txtProTutoCount, false);

    bool canChain = canChainToOtherTutorials;
    if (Platform::SceneObject* outside = tuto->objToShowOutsidePopup.Get()) {
        SetShown(imgTutoBlackBG, false);
        outside->SetActive(true);
    } else {
        SetShown(imgTutoBlackBG, true);
        // With no outside object the close button is the way out, so it is shown even if the
        // caller passed false.
        canChain = true;
    }
    // With an outside object and no chaining the game closes the pop-up itself.
    if (Platform::SceneObject* close = objCloseTutoPopup.Get()) close->SetActive(canChain);

    // The hide animation is stopped before the show animation starts, so the two do not run
    // against each other.
    if (Platform::TimelinePlayer* hide = animTutoHide.Get()) hide->Stop();
    if (Platform::TimelinePlayer* show = animTutoShow.Get()) {
        // Rewound so that each showing plays from the start.
        show->Rewind();
        show->Play();
    }
    PlaySoundOnShow();
    PauseForPopup();
}

void TutorialManager::ShowAllTutorials() {
    if (allTutoOrderedForHelp.empty()) {
        Platform::Log::Info("[TutoManager] ShowAllTutorials: no pop-up has a help priority");
        return;
    }
    // Opens just the first entry in help order.
    ShowTutoPopup(allTutoOrderedForHelp.front()->Type, true);
}

// Fills in no content and does not test whether a pop-up is already open.
void TutorialManager::ShowTutoPopup() {
    PlaySoundOnShow();
    PauseForPopup();
}

void TutorialManager::OnHideCurrentTutoPopup() {
    // Cleared even when there is no game to resume, so the next request is not turned away.
    IsShowingTutorialPopup = false;
    if (ICoreGame* game = _game ? _game : ICoreGame::Instance()) game->TogglePause(false, false);
}

Platform::Routine TutorialManager::crtn_DelayedRessourceRelease(float delaySecs, InfoTutorial* iTutoToUnload_) {
    // Nothing is released until the delay has passed, so the tutorial record must still exist when
    // the routine resumes.
    co_await Platform::WaitSeconds(delaySecs);
    if (iTutoToUnload_ && iTutoToUnload_->assetPopup.IsLoaded()) iTutoToUnload_->assetPopup.UnloadSprite(false);
    if (Platform::Image* content = imgTutoPopupContent.Get()) content->SetSprite(std::string());
    if (_iTutoShowingPopup)
        if (Platform::SceneObject* outside = _iTutoShowingPopup->objToShowOutsidePopup.Get()) outside->SetActive(false);
}

void TutorialManager::PlaySoundOnShow() {
    // Falls back to the global instance when Init has not supplied a game.
    ICoreGame* game = _game ? _game : ICoreGame::Instance();
    if (SoundManager* sounds = game ? game->SoundManager.Get() : nullptr)
        sounds->PlayFromTransformLocalNeutral(soundOnShow, Tf());
}

void TutorialManager::PauseForPopup() {
    IsShowingTutorialPopup = true;
    if (ICoreGame* game = _game ? _game : ICoreGame::Instance()) game->TogglePause(true, false);
}

}  // namespace Core
