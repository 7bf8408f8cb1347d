#pragma once
// The quest banner: slides in from the top edge to show the current quest (challenge number and
// description, a progress bar with its count, a check box), plays a validation animation when the
// quest is done, and runs the end-of-game sequence (show, validate, advance to the next quest,
// slide away, start the next game) that a touch on the screen skips. Everything it does waits on
// the quests option: with quests off it stays hidden and starts no game.
#include "platform/math/Vec.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Handle.h"
#include "ui/BaseUIElement.h"

namespace Platform {
class Image;
class Text;
class TimelinePlayer;
}  // namespace Platform

namespace Core {

class ICoreGame;
class Quest;
class TransitionManager;

class uiPopUpQuestTop : public BaseUIElement {
public:
    // ---- Authored ---------------------------------------------------------------------------
    Platform::Ref<Platform::Text> TxtChallengeN;     // challenge title, then the quest's description
    Platform::Ref<Platform::Text> TxtChallengeDesc;  // scene data
    Platform::Ref<Platform::Image> ImgValidated;     // check mark
    Platform::Ref<Platform::Image> ImgToValidate;    // empty check box
    Platform::Color ColGrey{0.55f, 0.58f, 0.6f, 1};  // the box while the quest is not done
    Platform::Ref<Platform::Image> ImgBarFG;         // filled progress bar
    Platform::Ref<Platform::Text> TxtBar;            // progress count
    Platform::Ref<Platform::TimelinePlayer> AnimValidates;
    float HeightPopUp = 60;  // canvas units
    float MarginTop = 10;    // gap to the top edge

    // Slide durations, in game time.
    static constexpr float kSecsShowHide = 0.3f;
    static constexpr float kSecsEndGameIn = 0.5f;
    static constexpr float kSecsEndGameOut = 0.6f;
    static constexpr float kSecsAfterValidateEndGame = 0.25f;
    static constexpr float kSecsShowNextQuest = 1.5f;
    static constexpr float kSecsShowCompleted = 3.0f;
    static constexpr const char* kErrAlreadyMoving =
        "[uiPopUpQuestTop] crtn_ShowAtEndOfGame but already moving... aborting anim!";
    static constexpr const char* kMsgAlreadyShowingEndOfGame =
        "[uiPopUpQuestTop] ShowAtEndOfGame while the end-of-game sequence runs: ignored";

    void Init() override;
    // Skips the end-of-game sequence when the player touches the screen; called every frame by
    // the screen controller.
    bool DoUpdate() override;

    void Setup(const Quest& quest, int idxChallenge, bool prepareForAnimValidate);
    // Shows the quest manager's current quest; leaves the banner as it is when there is none.
    void Refresh(bool prepareForAnimValidate = false);

    void ShowFromTop();
    void HideToTop(bool isActiveAfterHide = false);
    void ShowAndHideCompleted();
    void ShowAtEndOfGame();
    // Slides the banner's local Y from `yStart` (or from where a running slide has it) to `yEnd`,
    // then sets its activity to `activeEnd`. One slide at a time.
    void DoMoveFinal(float yStart, float yEnd, float delaySecs, float durationSecs, bool activeEnd);

    // Local Y of the banner (its pivot is its top edge) above its parent's centre.
    float YOutsideTop() const;
    float YInsideTop() const;
    float YMid() const;

    bool IsShowingNotifEndGame() const { return _isShowingNotifEndGame; }
    bool IsMoving() const;

private:
    bool IsUseQuests() const;
    // The quest manager has a current quest to show.
    bool HasQuest() const;
    // The screen height in the parent canvas's units (pixels when there is no canvas above).
    float ScreenHeight() const;
    void StartNewGame();
    void AdvanceQuests();
    bool IsValidationPlaying() const;
    void PlayValidation();
    Platform::Routine crtn_MoveFinal(float yStart, float yEnd, float delaySecs, float durationSecs, bool activeEnd);
    Platform::Routine crtn_ShowAndHideCompleted();
    Platform::Routine crtn_ShowAtEndOfGame();

    ICoreGame* _game = nullptr;
    Platform::Ref<Core::TransitionManager> _transitionManager;
    // The banner's local position at Init (the base keeps the world one under the same name);
    // slides change only its y.
    Platform::Vec3 _posInit{};
    bool _isShowingNotifEndGame = false;
    Platform::RoutineHandle _crtnMoving{};
};

}  // namespace Core
