/*
 * Tests a fully read level against its pieces modelled as boxes and reports each problem under the
 * path of the field at fault. CheckLevel builds one LevelGeometry, which the standing checks and
 * the grass check share; the cover check works out boxes straight from the piece lists instead.
 * The grass check uses the same rules object and ray length constants as the grass scatter, so
 * changes there carry over to what a level must satisfy.
 */
#include "game/level/detail/LevelChecks.h"

#include <cmath>
#include <sstream>

#include "game/level/GrassScatter.h"
#include "game/level/Grid.h"
#include "game/level/LevelNames.h"
#include "game/level/detail/LevelGeometry.h"

namespace CustomGame::LevelDetail {

using Platform::Vec3;

namespace {

// A spawn point or ladder end stands on ground, a ramp or stairs that a mover can walk: found within
// half a unit above or below, not steeper than the walkable slope, and not inside anything.
constexpr float kStandReach = 0.5f;
constexpr float kWalkableSlope = 45;

bool Walkable(PieceKind k) { return k == PieceKind::Ground || k == PieceKind::Ramp || k == PieceKind::Stairs; }

// For a point at height 2 the ray runs from 2.5 down to 1.5, and the solid test looks at 2.25, so
// a floor whose top is exactly at 2 does not count as burying the point. The ray has no filter:
// whatever piece it meets first must itself be walkable, and ground hidden under another kind of
// piece does not help.
void CheckStanding(const LevelGeometry& geometry, Vec3 p, const std::string& field, Core::JsonReport& report) {
    const auto hit = geometry.FirstBelow(p + Vec3{0, kStandReach, 0}, 2 * kStandReach, nullptr);
    const bool ok = !geometry.Inside(p + Vec3{0, kStandReach * 0.5f, 0}) && hit && Walkable(hit->piece->kind) &&
                    GrassScatter::SlopeAngle(hit->normal) <= kWalkableSlope;
    if (!ok) report.Problem(field, "not on walkable ground");
}

// Stream output keeps messages short: 12.5 stays "12.5", where std::to_string would give
// "12.500000".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

// Mask pieces take part as well, so that one lying over the ground is met first and judged as
// masked, instead of the ray passing on to the ground below.
bool GrassBearing(const LevelPiece& p) { return p.layer == LevelNames::kLayerGround || p.layer == LevelNames::kLayerMask; }

void CheckGridCovers(const LevelDescription& level, const std::vector<LevelPiece>& pieces, const char* list,
                     Core::JsonReport& report) {
    const Grid grid(level.gridSize.x, level.gridSize.y, level.cellSize);
    // Grid corner (width, height) is the far corner of the last cell, so lo and hi span the whole
    // grid and not just its cell origins.
    const Vec3 lo = grid.getWorldPosisition(0, 0), hi = grid.getWorldPosisition(grid.width, grid.height);
    // Lets a piece that ends exactly on the grid's edge pass despite rounding in its turned
    // corners.
    constexpr float kSlack = 1e-3f;
    for (const LevelPiece& p : pieces) {
        if (p.layer != LevelNames::kLayerGround) continue;
        const PieceBox box = LevelGeometry::BoxOf(p);
        if (box.bounds.max.y < GrassScatter::kMinHeight) continue;  // no grass grows there anyway
        if (box.bounds.min.x < lo.x - kSlack || box.bounds.max.x > hi.x + kSlack || box.bounds.min.z < lo.z - kSlack ||
            box.bounds.max.z > hi.z + kSlack)
            report.Problem(Core::JsonPath(list, static_cast<size_t>(p.index)),
                           "reaches outside the grass grid (x from " + Number(lo.x) + " to " + Number(hi.x) + ", z from " +
                               Number(lo.z) + " to " + Number(hi.z) + ")");
    }
}

// Cell centres stand for the jittered points: a grid none of whose centres gets grass gives none.
void CheckGridGivesGrass(const LevelDescription& level, const LevelGeometry& geometry, Core::JsonReport& report) {
    const Grid grid(level.gridSize.x, level.gridSize.y, level.cellSize);
    const GrassRules rules(GrassScatter::kDefaultAngleMax);
    for (int x = 0; x < grid.width; ++x)
        for (int y = 0; y < grid.height; ++y) {
            // The sum of a cell's two opposite corners, halved, is its centre: corners at 3 and 4
            // give 3.5. The lift by the grid height then sets where the ray starts.
            const Vec3 corners = grid.getWorldPosisition(x + 1, y + 1) + grid.getWorldPosisition(x, y);
            const Vec3 centre = corners * 0.5f + Vec3{0, Grid::kHeight, 0};
            const auto hit = geometry.FirstBelow(centre, GrassScatter::kRayLength, GrassBearing);
            if (!hit) continue;
            const bool masked = hit->piece->tag == LevelNames::kTagMask;
            // One cell with grass settles the check, so the problem below is reached only after
            // the whole grid has been tried.
            if (rules.Judge(masked, hit->point, hit->normal) == GrassSpotResult::Grass) return;
        }
    report.Problem("gridSize", "the grid yields no grass");
}

}  // namespace

void CheckLevel(const LevelDescription& level, Core::JsonReport& report) {
    const LevelGeometry geometry(level);
    const LevelSellZone& zone = level.sellZone;
    const Vec3 off = zone.spawnPoint - zone.center;
    // Distance is taken across the ground only, so height does not matter, and a point exactly on
    // the rim is accepted.
    if (std::sqrt(off.x * off.x + off.z * off.z) > zone.radius)
        report.Problem("sellZone.spawnPoint", "lies outside the sell zone");
    CheckStanding(geometry, zone.spawnPoint, "sellZone.spawnPoint", report);
    if (const auto& spawn = level.firstCharacterOverrideSpawn)
        CheckStanding(geometry, *spawn, "firstCharacterOverrideSpawn", report);
    for (size_t i = 0; i < level.ladders.size(); ++i) {
        const LevelLadder& l = level.ladders[i];
        const std::string field = Core::JsonPath("ladders", i);
        // Ends at equal height fail too.
        if (!(l.top.y > l.bottom.y)) report.Problem(field + ".top", "must lie higher than the bottom end");
        CheckStanding(geometry, l.top, field + ".top", report);
        CheckStanding(geometry, l.bottom, field + ".bottom", report);
    }
    CheckGridCovers(level, level.ground, "ground", report);
    CheckGridCovers(level, level.ramps, "ramps", report);
    CheckGridGivesGrass(level, geometry, report);
}

}  // namespace CustomGame::LevelDetail
