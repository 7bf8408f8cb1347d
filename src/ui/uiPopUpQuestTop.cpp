/*
 * Slides a banner with the current quest in and out, and plays the validation of a completed one.
 * The Show and Hide methods check whether there is something to do and start a slide or a
 * sequence; the sequences are routines that wait for the slide, then for the validation timeline,
 * then for fixed pauses. Only one slide runs at a time, tracked by _crtnMoving. The end-of-game
 * sequence also advances the quests and starts the next game, and DoUpdate can cut it short while
 * a button is held. Init must come first, since slides take x and z from the position stored
 * there.
 */
#include "ui/uiPopUpQuestTop.h"

#include <string>

#include "data/CoreData.h"
#include "data/InfoText.h"
#include "input/CurveManager.h"
#include "input/InputManager.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/app/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/TransitionManager.h"
#include "progression/Quest.h"
#include "progression/QuestManager.h"
#include "utils/ICoreGame.h"

namespace Core {

using Platform::Color;
using Platform::NextFrame;
using Platform::Routine;
using Platform::WaitSeconds;

namespace {

Platform::FloatCurve SlideCurve() {
    // The game's own curve when a CurveManager exists, otherwise the built-in default, so slides
    // work without one.
    if (CurveManager* curves = CurveManager::instance()) return curves->curveEaseInBasic;
    return DefaultCurves::EaseInBasic();
}

}  // namespace

void uiPopUpQuestTop::Init() {
    BaseUIElement::Init();
    _game = ICoreGame::Instance();
    _transitionManager = _game ? _game->TransitionManager : Platform::Ref<Core::TransitionManager>();
    _posInit = Tf().LocalPosition();
}

// Without a game the current options are asked for directly.
bool uiPopUpQuestTop::IsUseQuests() const { return (_game ? _game->GameOptions() : ICoreGame::CurrentOptions()).isUseQuests; }

float uiPopUpQuestTop::ScreenHeight() const {
    const float pixels = static_cast<float>(Platform::Application::Current().screenHeight());
    // Slides are in the parent's units: on a scaled canvas the top edge is not H/2 pixels up.
    const Platform::Canvas* canvas = Object().GetInParents<Platform::Canvas>(true);
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // For example, 1920 pixels at a scale factor of 2 are 960 units. A scale of zero or less falls
    // back to pixels, which avoids dividing by zero.
    return scale > 0 ? pixels / scale : pixels;
}

// These heights take y = 0 as mid-screen and suit a banner hung by its top edge. With a screen
// height of 1000, a banner of 200 and a margin of 20 they give 720 outside, 480 inside and 100 in
// the middle.
float uiPopUpQuestTop::YOutsideTop() const { return ScreenHeight() * 0.5f + HeightPopUp + MarginTop; }
float uiPopUpQuestTop::YInsideTop() const { return ScreenHeight() * 0.5f - MarginTop; }
float uiPopUpQuestTop::YMid() const { return HeightPopUp * 0.5f; }

bool uiPopUpQuestTop::IsMoving() const {
    // A slide also ends unseen when the banner is put away by its parent; the scheduler knows.
    return _crtnMoving && Platform::Engine::Current().Routines().IsRunning(_crtnMoving);
}

bool uiPopUpQuestTop::DoUpdate() {
    const bool updated = BaseUIElement::DoUpdate();
    if (!_isShowingNotifEndGame) return updated;
    InputManager* input = _game ? _game->InputManager.Get() : nullptr;
    if (!input || !input->IsHeldOneButton()) return updated;
    // Stops the sequence together with its slide. It can then no longer start the new game or put
    // the banner away itself, so this branch does both.
    StopAllRoutines();
    // A stopped slide never reaches the line that clears its own handle.
    _crtnMoving = {};
    AdvanceQuests();
    if (Platform::TimelinePlayer* anim = AnimValidates.Get()) {
        anim->Stop();
        anim->SetTime(0);
    }
    _isShowingNotifEndGame = false;
    SetActive(false, false);
    StartNewGame();
    return updated;
}

void uiPopUpQuestTop::Setup(const Quest& quest, int idxChallenge, bool prepareForAnimValidate) {
    SetActive(true, false);
    // A completed quest about to be validated is drawn as unfinished, with white text, a grey box
    // and an empty bar, so that the animation has something to change.
    const bool isDone = quest.IsCompleted() && !prepareForAnimValidate;
    const Color colorGood = _game && _game->CoreData ? _game->CoreData->colorGood : Color::White();
    const Color colText = isDone ? colorGood : Color::White();
    if (Platform::Text* title = TxtChallengeN.Get()) {
        // Indices start at 0 and the displayed numbers at 1, so index 0 reads as challenge 1.
        title->SetText(InfoText::GetTextLocalizedFrom(EnumTextType::Quest_ChallengeN, std::to_string(idxChallenge + 1)) + " " +
                       quest.InfoDesc());
        title->SetColor(colText);
    }
    if (Platform::Image* box = ImgToValidate.Get()) box->SetColor(isDone ? colorGood : ColGrey);
    if (Platform::Image* check = ImgValidated.Get()) {
        // The validation animation grows the check mark from nothing; shown without it, the mark
        // has its full size, also after a validation stopped at its start by a skip.
        check->Tf().SetLocalScale(prepareForAnimValidate ? Platform::Vec3{0, 0, 0} : Platform::Vec3{1, 1, 1});
        // Enabled even at zero scale when a validation is coming, as the animation could not
        // reveal a disabled image.
        check->SetEnabled(prepareForAnimValidate || quest.IsCompleted());
    }
    if (Platform::Text* count = TxtBar.Get()) {
        count->SetText(std::to_string(quest.xCurrent) + " / " + std::to_string(quest.xObjective));
        count->SetColor(colText);
    }
    if (Platform::Image* fill = ImgBarFG.Get()) {
        // 3 of 4 fills 0.75 of the bar. An objective of 0 counts as full, which avoids dividing by
        // zero.
        const float progress =
            quest.xObjective != 0 ? static_cast<float>(quest.xCurrent) / static_cast<float>(quest.xObjective) : 1.0f;
        fill->SetFillAmount(prepareForAnimValidate ? 0.0f : progress);
    }
}

void uiPopUpQuestTop::Refresh(bool prepareForAnimValidate) {
    QuestManager* quests = _game ? _game->QuestManager.Get() : nullptr;
    const Quest* quest = quests ? quests->QuestCurrent() : nullptr;
    // With no current quest the banner keeps what it last showed.
    if (!quest) return;
    Setup(*quest, quests->IdxCurrentQuest(), prepareForAnimValidate);
}

bool uiPopUpQuestTop::HasQuest() const {
    QuestManager* quests = _game ? _game->QuestManager.Get() : nullptr;
    return quests && quests->QuestCurrent();
}

void uiPopUpQuestTop::ShowFromTop() {
    if (!IsUseQuests() || !HasQuest()) return;
    SetActive(true, false);
    Refresh(false);
    DoMoveFinal(YOutsideTop(), YInsideTop(), 0, kSecsShowHide, true);
}

void uiPopUpQuestTop::HideToTop(bool isActiveAfterHide) {
    // A banner that is not visible in the hierarchy has nothing to slide out, and is left as it
    // is.
    if (!Object().IsActiveInHierarchy()) return;
    DoMoveFinal(YInsideTop(), YOutsideTop(), 0, kSecsShowHide, isActiveAfterHide);
}

void uiPopUpQuestTop::ShowAndHideCompleted() {
    if (!IsUseQuests() || !HasQuest()) return;
    SetActive(true, false);
    StartRoutine(crtn_ShowAndHideCompleted());
}

void uiPopUpQuestTop::ShowAtEndOfGame() {
    if (!IsUseQuests()) return;
    // The running sequence advances the quests and starts the new game itself: a second one
    // would advance twice (skipping a quest) and start two games.
    if (_isShowingNotifEndGame) {
        Platform::Log::Warning(kMsgAlreadyShowingEndOfGame);
        return;
    }
    if (!HasQuest()) {
        // Nothing to show: the game goes on at once, as after a skip.
        StartNewGame();
        return;
    }
    SetActive(true, false);
    StartRoutine(crtn_ShowAtEndOfGame());
}

void uiPopUpQuestTop::DoMoveFinal(float yStart, float yEnd, float delaySecs, float durationSecs, bool activeEnd) {
    float start = yStart;
    // A new slide takes over from a running one at the height reached so far, ignoring yStart, so
    // the banner does not jump. It still takes the full duration.
    if (IsMoving()) {
        start = Tf().LocalPosition().y;
        StopRoutine(_crtnMoving);
    }
    _crtnMoving = {};
    const Platform::RoutineHandle started = StartRoutine(crtn_MoveFinal(start, yEnd, delaySecs, durationSecs, activeEnd));
    // A slide of no length is already over when StartRoutine returns.
    if (Platform::Engine::Current().Routines().IsRunning(started)) _crtnMoving = started;
}

Routine uiPopUpQuestTop::crtn_MoveFinal(float yStart, float yEnd, float delaySecs, float durationSecs, bool activeEnd) {
    Tf().SetLocalPosition({_posInit.x, yStart, _posInit.z});
    // Takes a distance and not a target: from 720 to 480 it is passed -240.
    co_await TransitionManager::crtn_MoveY(Tf(), delaySecs, durationSecs, yEnd - yStart, SlideCurve());
    // Cleared before the active state changes, so IsMoving() already reports the slide as over by
    // then.
    _crtnMoving = {};
    SetActive(activeEnd, false);
}

bool uiPopUpQuestTop::IsValidationPlaying() const {
    const Platform::TimelinePlayer* anim = AnimValidates.Get();
    return anim && anim->IsPlaying();
}

void uiPopUpQuestTop::PlayValidation() {
    if (Platform::TimelinePlayer* anim = AnimValidates.Get()) {
        // Rewound on each use, so a timeline left at its end plays again from the start.
        anim->SetTime(0);
        anim->Play();
    }
}

void uiPopUpQuestTop::AdvanceQuests() {
    if (QuestManager* quests = _game ? _game->QuestManager.Get() : nullptr) quests->CheckQuestCompletedAndChangeCurrentQuest();
}

void uiPopUpQuestTop::StartNewGame() {
    if (_game) _game->OnNewGame();
}

Routine uiPopUpQuestTop::crtn_ShowAndHideCompleted() {
    ShowFromTop();
    // Must follow ShowFromTop, whose own refresh draws the quest as already completed; this one
    // puts it back to the state before validation.
    Refresh(true);
    while (IsMoving()) co_await NextFrame();
    PlayValidation();
    while (IsValidationPlaying()) co_await NextFrame();
    co_await WaitSeconds(kSecsShowCompleted);
    HideToTop(false);
}

Routine uiPopUpQuestTop::crtn_ShowAtEndOfGame() {
    // A slide already under way rules out the sequence. The quests still advance and the new game
    // still starts, so the player is not left waiting.
    if (IsMoving()) {
        Platform::Log::Error(kErrAlreadyMoving);
        AdvanceQuests();
        StartNewGame();
        SetActive(false, false);
        co_return;
    }
    // From here DoUpdate accepts a held button as a skip, and ShowAtEndOfGame refuses a second
    // start.
    _isShowingNotifEndGame = true;
    SetActive(true, false);
    Refresh(true);
    DoMoveFinal(YOutsideTop(), YMid(), 0, kSecsEndGameIn, true);
    while (IsMoving()) co_await NextFrame();
    PlayValidation();
    while (IsValidationPlaying()) co_await NextFrame();
    co_await WaitSeconds(kSecsAfterValidateEndGame);
    AdvanceQuests();
    // Draws the quest that is current after advancing, without the validation state, and leaves it
    // up for kSecsShowNextQuest.
    Refresh(false);
    co_await WaitSeconds(kSecsShowNextQuest);
    // Keeps the banner active after the slide, because this routine still has to start the game;
    // it puts the banner away itself as its last step.
    DoMoveFinal(YMid(), YOutsideTop(), 0, kSecsEndGameOut, true);
    while (IsMoving()) co_await NextFrame();
    StartNewGame();
    _isShowingNotifEndGame = false;
    SetActive(false, false);
}

}  // namespace Core
