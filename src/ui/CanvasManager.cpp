// The canvas's life cycle, its animated numbers and its safe area. The screen operations are in
// CanvasManagerScreens.cpp.
#include "ui/CanvasManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "data/CoreData.h"
#include "data/InfoGamestat.h"
#include "data/SaveManager.h"
#include "input/CurveManager.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "utils/ICoreGame.h"

namespace Core {
namespace {

using Platform::Ref;

constexpr float kScaleKick = 0.05f;  // text scale added at the curve's peak
constexpr float kCoinTurns = 1080;   // degrees the coin icon turns over one count

float SmoothStep01(float t) {
    t = Platform::Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// No decimals, halves away from zero, never "-0".
std::string WholeNumber(float v) {
    const long n = std::lround(v);
    return std::to_string(n == 0 ? 0L : n);
}

// The shortest text that reads back as the same float: "1080", "88.5".
std::string FloatText(float v) {
    // to_chars writes no terminating zero, so the string is built from the end pointer it returns.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(v);
}

// Without a curve manager the result is 0, and UpdateText() then leaves the text at scale 1.
float ShakeCurveAt(float t) {
    const CurveManager* curves = CurveManager::instance();
    return curves ? curves->curveShakeCam.Evaluate(t) : 0.0f;
}

// Gives null when the holder is gone as well as when it has no such child, so callers test one
// result for both.
Platform::Transform* ChildOf(const Ref<Platform::SceneObject>& holder, int index) {
    Platform::SceneObject* o = holder.Get();
    return o ? o->Tf().GetChild(index) : nullptr;
}

}  // namespace

// Panel is looked up before Refresh() runs at the end: Refresh() records the area as applied even
// with no panel to fit, and would not fit it again until the area changed.
void CanvasManager::OnCreate() {
    if (Platform::SceneObject* canvas = CanvasObject.Get()) {
        if (Platform::Transform* first = canvas->Tf().GetChild(0)) Panel = first->Object().Get<Platform::UiRect>();
        _animator = canvas->Get<Platform::Animator>();
    }
    if (Platform::Animator* animator = _animator.Get()) {
        // The panels' hide animations end by putting their panel away.
        const Ref<CanvasManager> self(this);
        // One function serves the three events by taking the member that holds the panel. The
        // member is read when the event fires, so a panel assigned after creation is still found.
        const auto hider = [self](Ref<Platform::SceneObject> CanvasManager::*panel) {
            return [self, panel](const Platform::AnimationEvent&) {
                if (CanvasManager* me = self.Get())
                    if (Platform::SceneObject* o = (me->*panel).Get()) o->SetActive(false);
            };
        };
        animator->AddEventReceiver(kEventHidePlay, hider(&CanvasManager::StartObjectSpawned));
        animator->AddEventReceiver(kEventHideEnd, hider(&CanvasManager::EndObjectSpawned));
        animator->AddEventReceiver(kEventHideTuto, hider(&CanvasManager::TutoObjectSpawned));
    }
    // Starts switched off; the "tuto.active" track turns it on when the tutorial fades in.
    if (Platform::SceneObject* tuto = TutoObjectSpawned.Get()) tuto->SetActive(false);
    Refresh();
}

void CanvasManager::OnActivate() {
    // Routines only run on an active component: the wait starts at the first activation, and
    // again if a deactivation cut it short.
    if (!_initDone) StartRoutine(crtn_WaitAndInit());
}

// Waits in turn for the game and its data, for a game that is not running, and for the application
// to play. _initDone is set last, so a run cut short at one of the waits starts over at the next
// activation.
Platform::Routine CanvasManager::crtn_WaitAndInit() {
    // The gamestats live in the data registry, which the core manager publishes while it loads.
    co_await Platform::WaitUntil([] { return ICoreGame::Instance() && CoreData::Instance(); });
    co_await Platform::WaitUntil([] {
        ICoreGame* game = ICoreGame::Instance();
        return game && !game->IsGameRunning();
    });
    // A repeated run can come past here again. Without _subscribed the listeners would be added
    // twice and each change of a stat would start its count twice.
    if (ListenToGameStats && !_subscribed) SubscribeToGameStats();
    co_await Platform::WaitUntil([] { return Platform::Application::Current().isPlaying(); });
    ICoreGame* game = ICoreGame::Instance();
    // A volume above 0 counts as sound on. Without a save manager the flag and the icon stay as
    // they were.
    if (SaveManager* save = game ? game->SaveManager.Get() : nullptr) {
        _isSoundOn = save->VolumeSFX() > 0;
        ShowSoundIcon();
    }
    _initDone = true;
}

// Progress and score follow the current value of their stat, level and soft currency the
// persistent one. The casts drop the fraction, so 12.9 is shown as 12. The listeners hold a
// reference to the canvas and do nothing once it is gone.
void CanvasManager::SubscribeToGameStats() {
    _subscribed = true;
    const Ref<CanvasManager> self(this);
    const auto stat = [](EnumGamestatTypeStd type) -> InfoGamestat& { return InfoGamestat::GetGameStat(type); };
    stat(EnumGamestatTypeStd::LevelProgress).OnValueCurrentChanged.Add([self](float, float newVal) {
        if (CanvasManager* me = self.Get()) me->SetProgress(newVal);
    });
    stat(EnumGamestatTypeStd::Level).OnValueCurrentPersistentChanged.Add([self](float, float newVal) {
        if (CanvasManager* me = self.Get()) me->SetLevel(static_cast<int>(newVal));
    });
    stat(EnumGamestatTypeStd::Score).OnValueCurrentChanged.Add([self](float, float newVal) {
        if (CanvasManager* me = self.Get()) me->SetScore(static_cast<int>(newVal));
    });
    stat(EnumGamestatTypeStd::SoftCurrency).OnValueCurrentPersistentChanged.Add([self](float, float newVal) {
        if (CanvasManager* me = self.Get()) me->SetResources(static_cast<int>(newVal));
    });
}

// ---- Animated numbers --------------------------------------------------------------------

Platform::Routine CanvasManager::UpdateText(Ref<Platform::Text> text, float from, float to, UpdateType type) {
    // t grows by the frame time and is clamped, so the last pass runs at exactly t = 1, where the
    // easing is 1 too. Counting from 10 to 20, t = 0.25 gives 11.56 and shows "12". The text is
    // looked up on each pass because it may go away between frames.
    float t = 0;
    do {
        t = std::min(1.0f, t + Platform::Time::frameDelta());
        const float e = SmoothStep01(t);
        if (Platform::Text* shown = text.Get()) {
            shown->SetText(WholeNumber(from + (to - from) * e));
            const float s = 1 + kScaleKick * ShakeCurveAt(t);
            shown->Tf().SetLocalScale({s, s, s});
        }
        // 1080 degrees are three whole turns, so the icon ends facing the way it does at angle 0.
        if (type == UpdateType::Resources)
            if (Platform::UiRect* coin = _resourceImage.Get()) coin->Tf().SetLocalEulerAngles({0, kCoinTurns * e, 0});
        co_await Platform::NextFrame();
    } while (t < 1);
}

// Runs on the same clock and easing as UpdateText(), but writes the fill without rounding.
Platform::Routine CanvasManager::UpdateImage(Ref<Platform::Image> image, float from, float to) {
    float t = 0;
    do {
        t = std::min(1.0f, t + Platform::Time::frameDelta());
        if (Platform::Image* fill = image.Get()) fill->SetFillAmount(from + (to - from) * SmoothStep01(t));
        co_await Platform::NextFrame();
    } while (t < 1);
}

Platform::Text* CanvasManager::ChildText(const Ref<Platform::SceneObject>& holder, int index) const {
    Platform::Transform* child = ChildOf(holder, index);
    return child ? child->Object().Get<Platform::Text>() : nullptr;
}

Platform::SceneObject* CanvasManager::ScoreObject() const { return _scoreObject.Get(); }

void CanvasManager::SetScoreObject(Platform::SceneObject* object) { _scoreObject = object; }

// Counts from the stored score, not from the number on screen: a call that arrives during a count
// from 10 to 20 starts its own count at 20.
void CanvasManager::SetScore(int value) {
    if (!_scoreText) {
        Platform::Log::Info(kMsgFindAgain);
        if (LevelBarType == 2) _scoreText = ChildText(LevelBar, 4);
        else if (Platform::SceneObject* holder = _scoreObject.Get()) _scoreText = holder->Get<Platform::Text>();
    }
    // The running count has to stop first, or two routines would write different numbers to the
    // same text.
    StopRoutine(_scoreRoutine);
    _scoreRoutine =
        StartRoutine(UpdateText(_scoreText, static_cast<float>(_score), static_cast<float>(value), UpdateType::Score));
    // Stored only after the routine has taken the old value as its start. From here Score() gives
    // the target while the text is still counting.
    _score = value;
}

// Works like SetScore(); the kind passed to UpdateText() makes the coin icon turn along with the
// count.
void CanvasManager::SetResources(int value) {
    if (!_resourceText) _resourceText = ChildText(Coins, 1);
    if (!_resourceImage)
        if (Platform::Transform* icon = ChildOf(Coins, 0)) _resourceImage = icon->Object().Get<Platform::UiRect>();
    StopRoutine(_resourceRoutine);
    _resourceRoutine =
        StartRoutine(UpdateText(_resourceText, static_cast<float>(_resources), static_cast<float>(value), UpdateType::Resources));
    _resources = value;
}

void CanvasManager::SetLevel(int value) {
    if (!_levelCurrentText) _levelCurrentText = ChildText(LevelBar, 1);
    if (!_levelNextText) _levelNextText = ChildText(LevelBar, 3);
    StopRoutine(_levelRoutine);
    // Replaced before the target is computed, so both texts and the stored level use the real
    // level. Without a game the given value stands.
    if (!DisplayRealLevel)
        if (ICoreGame* game = ICoreGame::Instance()) value = game->RealLevel();
    // The next-level text runs one ahead: going from 4 to 5, it counts from 5 to 6.
    const float from = static_cast<float>(_level), to = static_cast<float>(value);
    _levelRoutine = StartRoutine(UpdateText(_levelCurrentText, from, to, UpdateType::Level));
    StartRoutine(UpdateText(_levelNextText, from + 1, to + 1, UpdateType::Level));
    _level = value;
}

void CanvasManager::SetProgress(float value) {
    // Other layouts have no fill to animate and just store the value.
    if (LevelBarType == 0 || LevelBarType == 3) {
        if (!_progressFill)
            if (Platform::Transform* bar = ChildOf(LevelBar, 2))
                if (Platform::Transform* fill = bar->GetChild(0)) _progressFill = fill->Object().Get<Platform::Image>();
        // Goes on from the fill on screen, unlike the other numbers: a bar stopped at 0.3 on its
        // way to 0.5 continues from 0.3. The first call has no earlier count to stop and starts
        // from the stored progress.
        if (_progressStarted) {
            StopRoutine(_progressRoutine);
            if (Platform::Image* fill = _progressFill.Get()) _progress = fill->FillAmount();
        }
        _progressRoutine = StartRoutine(UpdateImage(_progressFill, _progress, value));
        _progressStarted = true;
    }
    _progress = value;
}

// Each setter animates from its stored number, so a score of 250 counts down to 0 when the stat
// has gone back to 0.
void CanvasManager::Reset() {
    SetScore(static_cast<int>(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Score)));
    SetLevel(static_cast<int>(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::Level)));
    SetProgress(InfoGamestat::GetValueCurrent(EnumGamestatTypeStd::LevelProgress));
    SetResources(static_cast<int>(InfoGamestat::GetValueCurrentPersistent(EnumGamestatTypeStd::SoftCurrency)));
}

// ---- Safe area ---------------------------------------------------------------------------

void CanvasManager::Refresh() {
    const Platform::Application& app = Platform::Application::Current();
    const Platform::SafeAreaRect area = app.safeAreaFromBottom();
    // This runs every frame, so an unchanged area has to end here, before the layout work and the
    // log line.
    if (area == LastSafeArea) return;
    LastSafeArea = area;
    const int w = app.screenWidth(), h = app.screenHeight();
    if (Platform::UiRect* panel = Panel.Get()) {
        // Anchors are fractions of the screen, so a zero size must not reach the division. On a
        // screen 2400 high, an area with y = 60 and height 2220 gives 60 / 2400 = 0.025 and 2280 /
        // 2400 = 0.95.
        if (w > 0 && h > 0) {
            const float sw = static_cast<float>(w), sh = static_cast<float>(h);
            panel->SetAnchors({area.x / sw, area.y / sh}, {(area.x + area.width) / sw, (area.y + area.height) / sh});
        }
    }
    const Platform::SceneObject* canvas = CanvasObject.Get();
    Platform::Log::Info("New safe area applied to " + (canvas ? canvas->Name() : std::string()) + ": x=" + FloatText(area.x) +
                        ", y=" + FloatText(area.y) + ", w=" + FloatText(area.width) + ", h=" + FloatText(area.height) +
                        " on full extents w=" + std::to_string(w) + ", h=" + std::to_string(h));
    if (Platform::Camera* camera = EffectCamera.Get()) camera->SetOrthographicSize(static_cast<float>(w));
}

}  // namespace Core
