/*
 * Grows a level's grass in resumable steps and then turns cuts into progress. beginGrassLevel lays
 * out the points, repeated growGrass calls test them against the ground, decide the blades and
 * make them, and finishGrassLevel fixes the total and opens the level for cutting; the three must
 * run in that order. From then on removeGrass shrinks the list and counts the cut, while OnFrame
 * copies that count into the public fields and derives the progress from it.
 */
#include "game/GrassLevelManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>

#include "data/InfoGamestat.h"
#include "frame/CoreGameManager.h"
#include "game/GameManager.h"
#include "game/Grass.h"
#include "game/SellZone.h"
#include "game/UIManager.h"
#include "game/level/GrassScatter.h"
#include "game/level/LevelNames.h"
#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

using Platform::Quat;
using Platform::Vec3;

namespace {

// The rotation that turns the world up axis onto `normal`.
Quat UpTo(Vec3 normal) {
    // Builds an axis and angle: the cross product of up and n is the axis, its length the sine,
    // and n.y the cosine. For a normal of (1, 0, 0) the axis is (0, 0, -1), the sine 1 and the
    // cosine 0, so the turn is 90 degrees. A zero normal gives no turn.
    const float length = normal.Length();
    if (length <= 0) return Quat::Identity();
    const Vec3 n = normal / length;
    const Vec3 axis = Vec3::Cross(Vec3::Up(), n);
    const float sine = axis.Length();
    // Parallel vectors leave no axis to divide by: up needs no turn, straight down takes a half
    // turn about any horizontal axis.
    if (sine < 1e-6f) return n.y > 0 ? Quat::Identity() : Quat::AngleAxis(180, Vec3::Right());
    return Quat::AngleAxis(std::atan2(sine, n.y) * Platform::Mathf::Rad2Deg, axis / sine);
}

}  // namespace

Platform::SceneObject* GrassLevelManager::spawnPoint() const { return _spawnPoint.Get(); }
void GrassLevelManager::setSpawnPoint(Platform::SceneObject* point) { _spawnPoint = point; }

void GrassLevelManager::OnCreate() {
    if (SellZone* zone = Object().GetInChildren<SellZone>(true)) {
        if (Platform::Animator* seller = zone->GirlAnimator.Get()) girl = &seller->Object();
        _spawnPoint = zone->spawnPoint;
    }
    if (Platform::SceneObject* boat = Object().FindChild(LevelNames::kBoatContainer))
        boatAnimator = boat->Get<Platform::Animator>();
}

void GrassLevelManager::initGrassLevel() {
    spawnGrassOnArea();
    finishGrassLevel();
}

void GrassLevelManager::spawnGrassOnArea() {
    beginGrassLevel();
    // With a budget this large, one call casts every ray and makes every blade, so the result
    // needs no check.
    growGrass(std::numeric_limits<int>::max());
}

void GrassLevelManager::beginGrassLevel() {
    grid = Grid(gridSize.x, gridSize.y, cellSize);
    _points = grid.getRandomPointsOnGrid();
    _spots.clear();
    _spots.reserve(_points.size());
    _pending.clear();
    _grown = 0;
    _chunks.clear();
    // Rounded up, so a partly filled last block still counts: a height of 40 cells gives (40 + 15)
    // / 16 = 3 blocks.
    _chunksDeep = (grid.height + kChunkCells - 1) / kChunkCells;
}

// With 10 points, all accepted, and a budget of 4, three calls cast 4, 4 and 2 rays. The third
// goes straight on to decide the blades and make the first 4, the fourth makes 4 more, and the
// fifth makes the last 2 and returns true.
bool GrassLevelManager::growGrass(int maxBlades) {
    // At least one, so that a caller looping until true always advances, even with a budget of
    // zero or less.
    const size_t budget = static_cast<size_t>(std::max(1, maxBlades));
    if (_spots.size() < _points.size()) {
        // The rays first, as many a call as blades.
        const size_t count = std::min(budget, _points.size() - _spots.size());
        // The size of _spots doubles as the cursor into _points, which relies on getting one
        // answer per point, in order.
        const std::vector<GrassSpot> spots =
            GrassScatter::Evaluate(std::span(_points).subspan(_spots.size(), count), angleMaxForSpawnGrass);
        _spots.insert(_spots.end(), spots.begin(), spots.end());
        if (_spots.size() < _points.size()) return false;
    }
    // Points still present mean the draws are still to be made. DecideBlades empties both lists,
    // so later calls skip the rays and this step and go on from _grown.
    if (!_points.empty()) DecideBlades();
    const size_t end = std::min(_pending.size(), _grown + budget);
    for (; _grown < end; ++_grown) {
        const PendingBlade& b = _pending[_grown];
        AddBlade(Platform::Instantiate(*b.prefab, b.point, b.rotation, ChunkOf(b.cellX, b.cellY)));
    }
    if (_grown < _pending.size()) return false;
    _pending = {};
    _grown = 0;
    return true;
}

void GrassLevelManager::DecideBlades() {
    // Every random draw in one go, in the order of the points, as a single scatter makes them.
    const size_t accepted = static_cast<size_t>(GrassScatter::CountAccepted(_spots));
    grasses.reserve(grasses.size() + accepted);
    _pending.reserve(accepted);
    for (size_t i = 0; i < _spots.size(); ++i) {
        const GrassSpot& spot = _spots[i];
        // A rejected spot still uses up its index, because the cell is worked out from i.
        if (!spot.accepted()) continue;
        const Platform::Template* prefab = &grassPrefab;
        // The upper bound is exclusive, as the indexing below needs, so 10 percent means a draw of
        // 0 to 9 out of 0 to 99. This draw is taken even when there are no alternate prefabs.
        if (Platform::Random::Range(0, 100) < percentageOfGrassAltPrefab && !grassPrefabAlt.empty())
            prefab = &grassPrefabAlt[static_cast<size_t>(Platform::Random::Range(0, static_cast<int>(grassPrefabAlt.size())))];
        // A turn about the blade's own up axis keeps it aligned with the ground and varies the field.
        const float yaw = static_cast<float>(Platform::Random::Range(0, 360));
        const Quat rotation = UpTo(spot.normal) * Quat::AngleAxis(yaw, Vec3::Up());
        // Points come x-major, one per cell.
        const int cellX = static_cast<int>(i) / std::max(1, grid.height), cellY = static_cast<int>(i) % std::max(1, grid.height);
        // The entry points into grassPrefab or grassPrefabAlt, so the alternates must not be
        // resized before the last pending blade is made.
        _pending.push_back({prefab, spot.point, rotation, cellX, cellY});
    }
    _points = {};
    _spots = {};
}

// The total is taken from the blades really made, after rejected spots have dropped out. Readiness
// comes last because Grass::cut refuses to cut until it is set.
void GrassLevelManager::finishGrassLevel() {
    grassAlreadyCut = 0;
    grassLeft = levelGrassCount = static_cast<int>(grasses.size());
    _ready = true;
}

// Finds the block's parent, creating it when its first blade arrives. Cell (37, 20) with 3 blocks
// in depth lies in block (2, 1), so its index is 2 * 3 + 1 = 7. Without a holder the blades get no
// parent.
Platform::Transform* GrassLevelManager::ChunkOf(int cellX, int cellY) {
    Platform::SceneObject* holder = grassHolder.Get();
    if (!holder) return nullptr;
    const size_t index = static_cast<size_t>((cellX / kChunkCells) * _chunksDeep + cellY / kChunkCells);
    if (index >= _chunks.size()) _chunks.resize(index + 1);
    if (!_chunks[index]) _chunks[index] = &Platform::SceneObject::Create("Grass " + std::to_string(index), &holder->Tf());
    return &_chunks[index]->Tf();
}

void GrassLevelManager::AddBlade(Platform::SceneObject& blade) {
    Grass* g = blade.Get<Grass>();
    if (!g) return;
    g->feedManager(this);
    // Taken before the push, so the index is the place the blade is about to fill. removeGrass
    // depends on this match.
    g->SetFieldIndex(static_cast<int32_t>(grasses.size()));
    grasses.push_back(&blade.Tf());
}

void GrassLevelManager::removeGrass(Grass& grass) {
    const int32_t index = grass.FieldIndex();
    // The stored index is trusted only if that place really holds this blade; otherwise the list
    // is left alone.
    if (index >= 0 && static_cast<size_t>(index) < grasses.size() && grasses[static_cast<size_t>(index)] == &grass.Tf()) {
        // Constant time: the last blade takes the cut one's place.
        Platform::Transform* last = grasses.back();
        // Cutting blade 1 of 0 to 4 moves blade 4 into place 1, gives it index 1 and shortens the
        // list to 4.
        grasses[static_cast<size_t>(index)] = last;
        if (Grass* moved = last->Object().Get<Grass>()) moved->SetFieldIndex(index);
        grasses.pop_back();
        // Must follow the move: when the cut blade is itself the last one, the move has just
        // written its old index back.
        grass.SetFieldIndex(-1);
    }
    ++cuttedGrassCount;
    Core::InfoGamestat::SetNewValueCurrent(Core::EnumGamestatTypeStd::LevelProgress,
                                           static_cast<float>(grassAlreadyCut) / static_cast<float>(levelGrassCount));
}

void GrassLevelManager::callBoatIn() {
    if (Platform::Animator* a = boatAnimator.Get()) a->SetBool(kBoatAppear, true);
}

void GrassLevelManager::callBoatOut() {
    if (Platform::Animator* a = boatAnimator.Get()) a->SetBool(kBoatAppear, false);
}

void GrassLevelManager::OnFrame() {
    Core::CoreGameManager* core = Core::CoreGameManager::Instance();
    if (!core || !core->IsGameRunning() || !_ready) return;
    grassLeft = static_cast<int>(grasses.size());
    grassAlreadyCut = cuttedGrassCount;
    progress = static_cast<float>(cuttedGrassCount) / static_cast<float>(levelGrassCount);
    // The zero test keeps an empty field, where both counts are 0, from ending the level.
    // callEndOnce lets the final value go out once only.
    if (cuttedGrassCount == levelGrassCount && cuttedGrassCount != 0 && !callEndOnce) {
        // removeGrass publishes the count of the previous frame, so with 200 blades the last cut
        // sends at most 199 / 200; this supplies the full 1.
        Core::InfoGamestat::SetNewValueCurrent(Core::EnumGamestatTypeStd::LevelProgress, 1);
        callEndOnce = true;
    }
    if (progress >= kNextLevelButtonProgress)
        if (GameManager* gm = GameManager::Instance())
            if (UIManager* ui = gm->uiManager.Get()) ui->showNextLevelButton();
}

}  // namespace CustomGame
