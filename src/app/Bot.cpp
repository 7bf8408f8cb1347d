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
#include "game/level/LevelNavigation.h"
#include "input/VirtualJoystick.h"
#include "platform/app/Application.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationServer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRect.h"
#include "progression/TutorialManager.h"
#include "ui/ButtonPress.h"
#include "ui/CanvasManager.h"
#include "ui/CoreUIManager.h"

namespace LawnCrew {

using Platform::InputEvent;
using Platform::Vec2;
using Platform::Vec3;

namespace {

constexpr float kRestHeight = 0.22f;  // of the screen, where the thumb rests
constexpr float kFullPush = 1.25f;    // of the stick's radius: full deflection
constexpr float kFallbackRadiusPx = 150;
constexpr float kLevelWeight = 9;  // of a height difference, when blades are sorted by distance
// A walk's corner counts as passed this close: nearer than a mover's radius, or a corner cut at
// the top of stairs pushes the mover square into the terrace's edge.
constexpr float kCornerReached = 0.12f;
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

std::optional<float> Bot::WalkLength(Vec3 from, Vec3 to) const {
    const Platform::NavSurface* surface = Surface();
    return surface ? CustomGame::LevelNavigation::WalkToBlade(*surface, from, to) : std::nullopt;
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
    const Vec2 ahead = (Flat(next) - Flat(from)).Normalized();
    // Pushed square against an edge (a corner cut on the way onto stairs), the mover stands still:
    // it slides sideways a moment, each time to the other side, and goes on.
    if (Vec3::Distance(from, _walkProgressPos) > kStuckDistance) {
        _walkProgressPos = from;
        _walkStillFrames = 0;
    } else if (++_walkStillFrames >= kStuckFrames) {
        _walkStillFrames = 0;
        _dodgeFrames = kDodgeFrames;
        _dodgeSide = -_dodgeSide;
        _framesSincePlan = kFramesBetweenPlans;
    }
    if (_dodgeFrames > 0) {
        --_dodgeFrames;
        return Steer(Vec2{-ahead.y, ahead.x} * _dodgeSide, out);
    }
    Steer(ahead, out);
}

void Bot::ReadBlades(const CustomGame::GrassLevelManager& level) {
    _cells.clear();
    _bladesRead = level.grasses.size();
    _cellMin = {1 << 30, 1 << 30};
    _cellMax = {-(1 << 30), -(1 << 30)};
    for (Platform::Transform* t : level.grasses) {
        CustomGame::Grass* blade = t->Object().Get<CustomGame::Grass>();
        if (!blade) continue;
        const Vec3 p = t->Position();
        const Cell c = CellOf(p);
        _cellMin = {std::min(_cellMin.x, c.x), std::min(_cellMin.z, c.z)};
        _cellMax = {std::max(_cellMax.x, c.x), std::max(_cellMax.z, c.z)};
        _cells[Key(c)].push_back({p, blade});
    }
}

Bot::Cell Bot::CellOf(Vec3 p) {
    return {static_cast<int>(std::floor(p.x / kCellSize)), static_cast<int>(std::floor(p.z / kCellSize))};
}

void Bot::Gather(Vec3 from, std::vector<std::pair<float, const Blade*>>& near) {
    // Rings of cells around the mover until enough uncut blades are in, and one ring more: a blade
    // in the next ring can be nearer than the far corner of the last.
    const Cell centre = CellOf(from);
    const int reach = std::max({centre.x - _cellMin.x, _cellMax.x - centre.x, centre.z - _cellMin.z, _cellMax.z - centre.z});
    int extra = -1;
    for (int r = 0; r <= reach && extra != 0; ++r) {
        for (int x = centre.x - r; x <= centre.x + r; ++x)
            for (int z = centre.z - r; z <= centre.z + r; ++z) {
                if (std::max(std::abs(x - centre.x), std::abs(z - centre.z)) != r) continue;
                auto it = _cells.find(Key({x, z}));
                if (it == _cells.end()) continue;
                std::erase_if(it->second, [](const Blade& b) { return !b.blade.Get() || b.blade.Get()->hasLock(); });
                for (const Blade& b : it->second) {
                    const Vec3 d = b.position - from;
                    near.emplace_back(d.x * d.x + d.z * d.z + kLevelWeight * d.y * d.y, &b);
                }
            }
        if (extra > 0) --extra;
        else if (extra < 0 && near.size() >= static_cast<size_t>(kCandidates * kCandidateRounds)) extra = 1;
    }
}

bool Bot::PickBlade(Vec3 from) {
    // The blades nearest in space, a level above or below counting for more, are tried in
    // batches; the one with the shortest walk wins.
    std::vector<std::pair<float, const Blade*>> near;
    Gather(from, near);
    const auto closer = [](const auto& a, const auto& b) { return a.first < b.first; };
    CustomGame::Grass* best = nullptr;
    float bestWalk = 0;
    CustomGame::Grass* fallback = nullptr;
    size_t begin = 0;
    for (int round = 0; round < kCandidateRounds && !best && begin < near.size(); ++round) {
        const size_t end = std::min(near.size(), begin + static_cast<size_t>(kCandidates));
        std::partial_sort(near.begin() + static_cast<std::ptrdiff_t>(begin), near.begin() + static_cast<std::ptrdiff_t>(end),
                          near.end(), closer);
        for (size_t i = begin; i < end; ++i) {
            CustomGame::Grass* blade = near[i].second->blade.Get();
            if (_unreachable.count(blade->Slot())) continue;
            if (!fallback) fallback = blade;
            const std::optional<float> walk = WalkLength(from, near[i].second->position);
            if (walk && (!best || *walk < bestWalk)) {
                best = blade;
                bestWalk = *walk;
            }
        }
        begin = end;
    }
    // The current target stays unless the new one is clearly nearer: no dithering between two.
    CustomGame::Grass* current = _target.Get();
    if (current && current != best && !current->hasLock() && best) {
        if (const std::optional<float> walk = WalkLength(from, current->Tf().Position());
            walk && *walk <= bestWalk + kSwitchMargin)
            return true;
    }
    // Nothing walkable: try the nearest anyway; if the mover stalls, it is set aside.
    CustomGame::Grass* chosen = best ? best : fallback;
    if (chosen != current) {
        _targetSeconds = 0;
        _targetWalk = best ? bestWalk : Vec3::Distance(from, chosen ? chosen->Tf().Position() : from);
    }
    _target = chosen;
    if (chosen && chosen != current) ++_bladesTargeted;
    // Every blade left was set aside: the walks may have been cut short by full loads, try again.
    if (!chosen) _unreachable.clear();
    return chosen != nullptr;
}

void Bot::SetAside() {
    if (CustomGame::Grass* blade = _target.Get()) _unreachable.insert(blade->Slot());
    _target.Reset();
}

void Bot::WatchProgress(Vec3 position) {
    _targetSeconds += Platform::Time::frameDelta();
    if (_targetSeconds > _targetWalk / kSlowestSpeed + kGraceSeconds) return SetAside();
    if (Vec3::Distance(position, _lastProgressPos) > kStuckDistance) {
        _lastProgressPos = position;
        _framesWithoutProgress = 0;
        return;
    }
    if (++_framesWithoutProgress < kStuckFrames) return;
    _framesWithoutProgress = 0;
    SetAside();
}

void Bot::Tap(Vec2 at, std::vector<InputEvent>& out) {
    _tapPoint = at;
    _tapping = true;
    out.push_back(InputEvent::PointerDown(_tapPoint));
}

std::optional<Vec2> Bot::BestCardPoint() const {
    CustomGame::GameManager* gm = CustomGame::GameManager::Instance();
    CustomGame::UIManager* ui = gm ? gm->uiManager.Get() : nullptr;
    if (!ui || !ui->isShopActive() || !ui->shopHolder) return std::nullopt;
    // More movers cut and carry more, a wider cutter cuts faster, coin value comes last.
    static constexpr CustomGame::UpgradableType kPreference[] = {
        CustomGame::UpgradableType::Worker, CustomGame::UpgradableType::Speed, CustomGame::UpgradableType::Coin};
    const std::vector<CustomGame::ShopCard*> cards = ui->shopHolder.Get()->GetAllInChildren<CustomGame::ShopCard>();
    for (CustomGame::UpgradableType type : kPreference)
        for (const CustomGame::ShopCard* card : cards)
            if (card->type == type)
                if (std::optional<Vec2> at = Core::PressPoint(card->button.Get())) return at;
    return std::nullopt;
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
    // The how-to-play hint holds the game paused until the first touch anywhere: a person reads
    // it, then touches the lawn.
    if (Core::TutorialManager* tutos = core->TutoManager.Get(); tutos && tutos->IsShowingTutorialPopup) {
        Release(out);
        if (++_tutoFrames < kFramesOnHint) return;
        _tutoFrames = 0;
        const Platform::Application& app = Platform::Application::Current();
        return Tap({static_cast<float>(app.screenWidth()) * 0.5f, static_cast<float>(app.screenHeight()) * 0.5f}, out);
    }
    _tutoFrames = 0;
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
    // In the shop area with coins for a card, wherever in the area the mower is and however soon the
    // load is sold: the finger leaves the stick, then presses the card.
    if (const std::optional<Vec2> card = BestCardPoint()) {
        if (_held) return Release(out);
        Tap(*card, out);
        ++_cardsPressed;
        return;
    }
    const Vec3 position = lead->Tf().Position();
    if (crew->isPodsMax() && !_selling) {
        _selling = true;
        _target.Reset();  // chosen afresh from wherever the sale leaves the mover
    }
    // What is left below a whole pod is never sold.
    if (_selling && std::floor(crew->currentPods) <= 0) _selling = false;
    if (_selling) {
        // Full: back to the shop area, and wait there while the load is sold.
        const CustomGame::ShopManager* shop = gm->shopManager.Get();
        if (!shop) return Release(out);
        const Vec2 toShop = Flat(shop->Tf().Position()) - Flat(position);
        if (toShop.Length() <= shop->areaRadius * 0.5f) {
            return Release(out);
        }
        return Walk(position, shop->Tf().Position(), out);
    }
    if (!(_level == Platform::Ref<CustomGame::GrassLevelManager>(level))) {
        _level = level;
        _unreachable.clear();
        _cells.clear();
        _bladesRead = 0;
        _target.Reset();
    }
    // Read once the level's grass has grown (more blades than last read: it grew since).
    if (level->grasses.size() > _bladesRead) ReadBlades(*level);
    const CustomGame::Grass* blade = _target.Get();
    if (!blade || blade->hasLock() || ++_framesSinceLookup >= kFramesBetweenTargets) {
        _framesSinceLookup = 0;
        PickBlade(position);
    }
    blade = _target.Get();
    if (!blade) return Release(out);
    WatchProgress(position);
    Walk(position, blade->Tf().Position(), out);
}

}  // namespace LawnCrew
