#pragma once
// The behaviour on the game's main screen-space canvas: four numbers of the running game (score,
// soft currency, level, level progress) counted up or down over one second, the canvas content
// fitted to the device's safe area, and the canvas's screens (start, header, end, tutorial,
// settings) switched through the parameters of the canvas's animator. It follows the standard
// gamestats by itself.
#include <string>

#include "platform/app/Application.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace Platform {
class Animator;
class Button;
class Camera;
class Image;
class SceneObject;
class Text;
class UiRect;
}  // namespace Platform

namespace Core {

class CanvasManager : public Platform::Component {
public:
    // Which tutorial panel shows after play; its value goes to the animator.
    enum class TutoType { Disabled = -1, Sling = 0, Tap = 1, SwipeSide = 2, SwipeAround = 3 };
    // Kind of animated number.
    enum class UpdateType { Score = 0, Progress = 1, Resources = 2, Level = 3 };

    // ---- Authored ---------------------------------------------------------------------------
    // Root of the canvas; carries the animator; its child 0 is the safe-area panel.
    Platform::Ref<Platform::SceneObject> CanvasObject;
    // Layout of the level bar: 0 and 3 have a progress fill, 2 holds the score text.
    int LevelBarType = 0;
    TutoType TypeTuto = TutoType::Disabled;
    Platform::Ref<Platform::SceneObject> SettingsButton;
    // Children: 1 current level text, 2 progress bar (its child 0 the fill), 3 next level text,
    // 4 score text (type 2).
    Platform::Ref<Platform::SceneObject> LevelBar;
    // Children: 0 coin icon, 1 amount text.
    Platform::Ref<Platform::SceneObject> Coins;
    Platform::Ref<Platform::Image> SoundIcon;
    std::string SoundOff;
    std::string SoundOn;
    // The canvas's own settings panel.
    Platform::Ref<Platform::SceneObject> SettingsScreen;
    // The panels present in the canvas; an absent start or end panel skips that screen. The end
    // panel's child 1 shows a failed level, its child 2 a completed one.
    Platform::Ref<Platform::SceneObject> StartObjectSpawned;
    Platform::Ref<Platform::SceneObject> TutoObjectSpawned;
    Platform::Ref<Platform::SceneObject> EndObjectSpawned;
    // The buttons a player presses on the start and end panels (play, continue).
    Platform::Ref<Platform::Button> PlayButton;
    Platform::Ref<Platform::Button> ContinueButton;
    // Orthographic camera of the screen-space effects; its size follows the screen width.
    Platform::Ref<Platform::Camera> EffectCamera;
    bool ListenToGameStats = true;
    // False: the level shown is always the real level, whatever value is set.
    bool DisplayRealLevel = true;

    // Found when created.
    Platform::Ref<Platform::UiRect> Panel;
    // The safe area last applied, measured from the bottom of the screen; all zero until the first.
    Platform::SafeAreaRect LastSafeArea{};

    // ---- Numbers: reading gives the stored value; writing animates to the new one and stores it
    int Score() const { return _score; }
    void SetScore(int value);
    int Resources() const { return _resources; }
    void SetResources(int value);
    int Level() const { return _level; }
    void SetLevel(int value);
    float Progress() const { return _progress; }
    void SetProgress(float value);
    // Holder of the score text when the level bar does not hold it.
    Platform::SceneObject* ScoreObject() const;
    void SetScoreObject(Platform::SceneObject* object);

    // ---- Screens ----------------------------------------------------------------------------
    void ShowScreenPlay(bool show);
    // True when an end panel really shows.
    bool ShowScreenEnd(bool show, bool success);
    void ShowHeader(bool show);
    void ShowTuto(bool show);
    void HideTuto() { ShowTuto(false); }
    void ShowSettings();
    void HideSettings();
    void ClickPlay();
    void ClickContinue() { ShowScreenEnd(false, true); }
    void ClickSound();
    // Every new game: the four numbers from their gamestats.
    void Reset();

    bool IsSoundOn() const { return _isSoundOn; }
    // Applies the device's safe area when it differs from the one last applied.
    void Refresh();

    // Animator parameters of the canvas.
    static constexpr const char* kParamShowScreenPlay = "ShowScreenPlay";
    static constexpr const char* kParamShowHeader = "ShowHeader";
    static constexpr const char* kParamShowScreenEnd = "ShowScreenEnd";
    static constexpr const char* kParamShowTuto = "ShowTuto";
    static constexpr const char* kParamShowTutoID = "ShowTutoID";
    // Receivers of the canvas's animation events, fired when a hide animation ends.
    static constexpr const char* kEventHidePlay = "AnimEventHidePlay";
    static constexpr const char* kEventHideEnd = "AnimEventHideEnd";
    static constexpr const char* kEventHideTuto = "AnimEventHideTuto";
    static constexpr const char* kMenuSettings = "settings";
    static constexpr const char* kMsgFindAgain = "find again";
    static constexpr const char* kMsgShowPlayScreen = "show play screen : ";
    static constexpr const char* kMsgShowEndScreen = "show end screen : ";

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFrame() override { Refresh(); }

private:
    Platform::Routine crtn_WaitAndInit();
    Platform::Routine UpdateText(Platform::Ref<Platform::Text> text, float from, float to, UpdateType type);
    Platform::Routine UpdateImage(Platform::Ref<Platform::Image> image, float from, float to);
    void SubscribeToGameStats();
    void ShowSoundIcon();
    void SetAnimatorBool(const char* name, bool value);
    Platform::Text* ChildText(const Platform::Ref<Platform::SceneObject>& holder, int index) const;

    int _score = 0;
    Platform::RoutineHandle _scoreRoutine;
    Platform::Ref<Platform::Text> _scoreText;
    int _resources = 0;
    Platform::RoutineHandle _resourceRoutine;
    Platform::Ref<Platform::Text> _resourceText;
    Platform::Ref<Platform::UiRect> _resourceImage;
    int _level = 0;
    Platform::RoutineHandle _levelRoutine;
    Platform::Ref<Platform::Text> _levelCurrentText;
    Platform::Ref<Platform::Text> _levelNextText;
    float _progress = 0;
    Platform::RoutineHandle _progressRoutine;
    bool _progressStarted = false;
    Platform::Ref<Platform::Image> _progressFill;
    Platform::Ref<Platform::SceneObject> _scoreObject;
    Platform::Ref<Platform::Animator> _animator;
    bool _isSoundOn = true;
    bool _subscribed = false;
    bool _initDone = false;
};

}  // namespace Core
