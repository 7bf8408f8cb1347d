#include "app/Bot.h"

#include <algorithm>
#include <cmath>

#include "frame/CoreGameManager.h"
#include "game/AiMain.h"
#include "game/Character.h"
#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/GrassLevelManager.h"
#include "game/LevelManager.h"
#include "game/ShopCard.h"
#include "game/ShopManager.h"
#include "game/UIManager.h"
#include "input/VirtualJoystick.h"
#include "platform/app/Application.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/Button.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace LawnCrew {

using Platform::InputEvent;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr float kRestHeight = 0.22f;     // of the screen, where the thumb rests
constexpr float kFullPush = 1.25f;       // of the stick's radius: full deflection
constexpr float kFallbackRadiusPx = 150;
constexpr float kStep = 0.3f;            // along a straight walk
constexpr float kOnMesh = 0.2f;          // horizontal slack of a sampled point
constexpr float kClimb = 0.6f;           // height change a step may take
constexpr float kSample = 0.5f;
constexpr float kCornerReached = 0.35f;  // a walk's corner counts as passed this close
constexpr float kReplanDistance = 0.5f;  // a goal that moved this far gets a new walk
constexpr int kFramesBetweenPlans = 20;

Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

float StickRadiusPixels() {
    CustomGame::GameManager* gm = CustomGame::GameManager::Instance();
    CustomGame::Character* crew = gm ? gm->character.Get() : nullptr;
    Core::Controller::VirtualJoystick* stick = crew ? crew->Joystick.Get() : nullptr;
    const Platform::UiRect* rect = stick ? stick->Object().Get<Platform::UiRect>() : nullptr;
    if (!rect || stick->Radius() <= 0) return kFallbackRadiusPx;
    return (rect->LocalToScreen({stick->Radius(), 0}) - rect->LocalToScreen({0, 0})).Length();
}

Platform::NavSurface* Surface() {
    Platform::NavigationServer* nav = Platform::NavigationServer::Current();
    return nav ? nav->ActiveSurface() : nullptr;
}

}  // namespace

void Bot::Release(std::vector<InputEvent>& out) {
    if (!_held) return;
    out.push_back(InputEvent::PointerUp(_anchor));
    _held = false;
}

void Bot::Steer(Vec2 direction, std::vector<InputEvent>& out) {
    if (!_held) {
        const Platform::Application& app = Platform::Application::Current();
        _anchor = {static_cast<float>(app.screenWidth()) * 0.5f, static_cast<float>(app.screenHeight()) * kRestHeight};
        out.push_back(InputEvent::PointerDown(_anchor));
        _held = true;
        _heldFrames = 0;
        return;
    }
    // A floating stick settles under the finger over its first frames: the thumb waits for it.
    if (++_heldFrames < 2) {
        out.push_back(InputEvent::PointerMove(_anchor));
        return;
    }
    out.push_back(InputEvent::PointerMove(_anchor + direction.Normalized() * (StickRadiusPixels() * kFullPush)));
}

bool Bot::Reachable(Vec3 from, Vec3 to) const {
    const Platform::NavSurface* surface = Surface();
    if (!surface) return false;
    Vec3 onMesh;
    if (!surface->SamplePosition(to, kSample, onMesh) || Vec2::Distance(Flat(onMesh), Flat(to)) > kOnMesh) return false;
    const float length = Vec2::Distance(Flat(from), Flat(to));
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    float height = from.y;
    for (int i = 1; i <= steps; ++i) {
        Vec3 p = Vec3::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        p.y = height;
        Vec3 hit;
        if (!surface->SamplePosition(p, kClimb + kSample, hit) || Vec2::Distance(Flat(hit), Flat(p)) > kOnMesh) return false;
        if (std::fabs(hit.y - height) > kClimb) return false;
        height = hit.y;
    }
    return true;
}

void Bot::Walk(Vec3 from, Vec3 goal, std::vector<InputEvent>& out) {
    // The stick pushes the mover straight; around edges and up ramps it follows the mesh's walk.
    if (Vec3::Distance(goal, _walkGoal) > kReplanDistance || ++_framesSincePlan >= kFramesBetweenPlans) {
        _walkGoal = goal;
        _framesSincePlan = 0;
        const Platform::NavSurface* surface = Surface();
        // The stick cannot take the mover up a ladder: walks on foot only.
        if (!surface || !surface->CalculatePath(from, goal, _walk, false)) _walk.clear();
    }
    while (_walk.size() > 1 && Vec2::Distance(Flat(_walk.front()), Flat(from)) < kCornerReached) _walk.erase(_walk.begin());
    const Vec3 next = _walk.size() > 1 ? _walk.front() : goal;
    Steer(Flat(next) - Flat(from), out);
}

bool Bot::PickBlade(const CustomGame::GrassLevelManager& level, Vec3 from) {
    _target.Reset();
    std::vector<std::pair<float, Platform::Transform*>> near;
    near.reserve(level.grasses.size());
    for (Platform::Transform* t : level.grasses) near.emplace_back((Flat(t->Position()) - Flat(from)).SqrLength(), t);
    const size_t keep = std::min(near.size(), static_cast<size_t>(kCandidates));
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(keep), near.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    CustomGame::Grass* fallback = nullptr;
    for (size_t i = 0; i < keep; ++i) {
        CustomGame::Grass* blade = near[i].second->Object().Get<CustomGame::Grass>();
        if (!blade || blade->hasLock() || _unreachable.count(blade->Slot())) continue;
        if (!fallback) fallback = blade;
        if (Reachable(from, near[i].second->Position())) {
            _target = blade;
            break;
        }
    }
    // Nothing in a straight walk: try the nearest anyway; if the mover stalls, it is set aside.
    if (!_target && fallback) _target = fallback;
    if (_target) ++_bladesTargeted;
    return static_cast<bool>(_target);
}

void Bot::WatchProgress(Vec3 position) {
    if (Vec3::Distance(position, _lastProgressPos) > kStuckDistance) {
        _lastProgressPos = position;
        _framesWithoutProgress = 0;
        return;
    }
    if (++_framesWithoutProgress < kStuckFrames) return;
    _framesWithoutProgress = 0;
    if (CustomGame::Grass* blade = _target.Get()) _unreachable.insert(blade->Slot());
    _target.Reset();
}

void Bot::Tap(Vec2 at, std::vector<InputEvent>& out) {
    _tapPoint = at;
    _tapping = true;
    out.push_back(InputEvent::PointerDown(_tapPoint));
}

bool Bot::PressBestCard(std::vector<InputEvent>& out) {
    CustomGame::GameManager* gm = CustomGame::GameManager::Instance();
    CustomGame::UIManager* ui = gm ? gm->uiManager.Get() : nullptr;
    if (!ui || !ui->isShopActive()) return false;
    // More movers cut and carry more, a wider cutter cuts faster, coin value comes last.
    static constexpr CustomGame::UpgradableType kPreference[] = {
        CustomGame::UpgradableType::Worker, CustomGame::UpgradableType::Speed, CustomGame::UpgradableType::Coin};
    const std::vector<CustomGame::ShopCard*> cards = ui->shopHolder.Get()->GetAllInChildren<CustomGame::ShopCard>();
    for (CustomGame::UpgradableType type : kPreference) {
        for (const CustomGame::ShopCard* card : cards) {
            if (card->type != type) continue;
            if (std::optional<Vec2> at = Core::PressPoint(card->button.Get())) {
                Tap(*at, out);
                ++_cardsPressed;
                return true;
            }
        }
    }
    return false;
}

void Bot::Poll(int frame, std::vector<InputEvent>& out) {
    if (_inner) _inner->Poll(frame, out);
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    if (!core || !core->HasGameLoaded()) return Release(out);
    if (Core::CoreUIManager* screens = core->UIManager.Get()) {
        if (screens->IsShowingStartScreen() || screens->IsShowingDeathScreen()) {
            Release(out);
            const bool start = screens->IsShowingStartScreen();
            if (_tapping) {  // the finger lifts the frame after it went down
                out.push_back(InputEvent::PointerUp(_tapPoint));
                _tapping = false;
                return;
            }
            if (++_screenFrames < (start ? kFramesBeforePlay : kFramesBeforeContinue)) return;
            Core::CanvasManager* canvas = screens->CanvasManager.Get();
            if (!canvas) {
                // A scene without drawn screens: the entries their buttons would call.
                _screenFrames = 0;
                if (start) screens->OnClickPlay_TitleScreen();
                else screens->HideDeathScreen();
                return;
            }
            // Pressed like a person does: on the button's rectangle, once it is up and takes input.
            const Platform::Button* button = (start ? canvas->PlayButton : canvas->ContinueButton).Get();
            if (std::optional<Vec2> at = Core::PressPoint(button)) {
                _screenFrames = 0;
                Tap(*at, out);
            }
            return;
        }
    }
    _screenFrames = 0;
    if (_tapping) {  // a card press lifts the frame after
        out.push_back(InputEvent::PointerUp(_tapPoint));
        _tapping = false;
        return;
    }
    CustomGame::GameManager* gm = CustomGame::GameManager::Instance();
    CustomGame::Character* crew = gm ? gm->character.Get() : nullptr;
    CustomGame::AiMain* lead = crew ? crew->mainAI.Get() : nullptr;
    CustomGame::LevelManager* levels = CustomGame::LevelManager::instance();
    CustomGame::GrassLevelManager* level = levels ? levels->currentGrassLevelManager.Get() : nullptr;
    // A level still growing its grass or waiting for its mesh is not played yet.
    if (!core->IsGameRunning() || !lead || !level || !levels->isLevelReady()) return Release(out);

    // Most of the lawn is cut: the next-level button ends the level.
    if (CustomGame::UIManager* ui = gm->uiManager.Get(); ui && ui->isNextLevelButtonShown()) {
        const Platform::SceneObject* next = ui->nextLevelButton.Get();
        if (std::optional<Vec2> at = Core::PressPoint(next->Get<Platform::Button>())) {
            Release(out);
            Tap(*at, out);
            return;
        }
    }
    const Vec3 position = lead->Tf().Position();
    if (crew->isPodsMax()) _selling = true;
    // What is left below a whole pod is never sold.
    if (_selling && std::floor(crew->currentPods) <= 0) _selling = false;
    if (_selling) {
        // Full: back to the shop area, and wait there while the load is sold.
        const CustomGame::ShopManager* shop = gm->shopManager.Get();
        if (!shop) return Release(out);
        const Vec2 toShop = Flat(shop->Tf().Position()) - Flat(position);
        if (toShop.Length() <= shop->areaRadius * 0.5f) {
            Release(out);
            PressBestCard(out);
            return;
        }
        return Walk(position, shop->Tf().Position(), out);
    }
    if (!(_level == Platform::Ref<CustomGame::GrassLevelManager>(level))) {
        _level = level;
        _unreachable.clear();
        _target.Reset();
    }
    const CustomGame::Grass* blade = _target.Get();
    if (!blade || blade->hasLock() || ++_framesSinceLookup >= kFramesBetweenTargets) {
        _framesSinceLookup = 0;
        PickBlade(*level, position);
    }
    blade = _target.Get();
    if (!blade) return Release(out);
    WatchProgress(position);
    Walk(position, blade->Tf().Position(), out);
}

}  // namespace LawnCrew
