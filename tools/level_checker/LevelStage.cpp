#include "LevelStage.h"

#include <cmath>

#include "game/level/Grid.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelNavigation.h"
#include "platform/navigation/NavAgent.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneObject.h"

namespace LevelChecker {

using Platform::Vec3;

namespace {
constexpr int kStallFrames = 120;
constexpr int kRestFrames = 10;
constexpr float kStillStep = 1e-3f;
constexpr float kSameLevel = 0.5f;
}  // namespace

LevelStage::LevelStage(const CustomGame::LevelDescription& level) : _level(level) {
    _root = &_engine.Instantiate(CustomGame::LevelBuilder::Build(_level), Vec3{}, Platform::Quat::Identity());
    _physics.Sync();
}

LevelStage::~LevelStage() = default;

std::vector<Vec3> LevelStage::CandidatePoints(uint64_t seed) const {
    Platform::Random::Seed(seed);
    const CustomGame::Grid grid(_level.gridSize.x, _level.gridSize.y, _level.cellSize);
    return grid.getRandomPointsOnGrid();
}

std::vector<CustomGame::GrassSpot> LevelStage::Scatter(uint64_t seed) const {
    return CustomGame::GrassScatter::Evaluate(CandidatePoints(seed));
}

bool LevelStage::BuildNavigation() {
    if (!_surface) {
        Platform::SceneObject& o = _engine.CreateObject("NavigationSurface", nullptr);
        _surface = &o.AddComponent<Platform::NavSurface>();
        CustomGame::LevelNavigation::Configure(*_surface);
    }
    return _surface->BuildNavMesh();
}

bool LevelStage::NearMesh(Vec3 p, float distance) const {
    Vec3 found;
    return _surface && _surface->SamplePosition(p, distance, found);
}

bool LevelStage::ReachableOnFoot(Vec3 from, Vec3 to) const {
    return _surface && CustomGame::LevelNavigation::WalkToBlade(*_surface, from, to);
}

bool LevelStage::Walk(Vec3 from, Vec3 to, float within, int maxFrames) {
    Platform::SceneObject& o = _engine.CreateObject("Walker", nullptr);
    o.Tf().SetPosition(from);
    auto& agent = o.AddComponent<Platform::NavAgent>();
    agent.SetRadius(CustomGame::LevelNavigation::kMoverRadius);
    // The agent is sent to the mesh point nearest the target, which may lie off the mesh's edge; the
    // crowd stops agents a little short of a corner, so "there" is within `within` of that point and
    // on its level. An agent that has stood still for a while has got as far as it can.
    Vec3 goal;
    bool arrived = false;
    if (_surface && _surface->SamplePosition(to, within, goal) && agent.SetDestination(goal)) {
        Vec3 last = o.Tf().Position();
        for (int f = 1, still = 0; f <= maxFrames && !arrived && still < kStallFrames; ++f) {
            _engine.Step();
            const Vec3 p = o.Tf().Position();
            arrived = Vec3::Distance(p, goal) < within && std::fabs(p.y - goal.y) < kSameLevel;
            still = Vec3::Distance(p, last) < kStillStep ? still + 1 : 0;
            last = p;
        }
    }
    // An agent taken away halfway along a link would leave its crowd slot moving along that link
    // for the next agent: let it come to rest first.
    Vec3 last = o.Tf().Position();
    for (int f = 0, still = 0; f < kStallFrames && still < kRestFrames; ++f) {
        _engine.Step();
        still = Vec3::Distance(o.Tf().Position(), last) < kStillStep ? still + 1 : 0;
        last = o.Tf().Position();
    }
    _engine.Destroy(o);
    _engine.Step();
    return arrived;
}

}  // namespace LevelChecker
