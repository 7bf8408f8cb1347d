/*
 * Decides whether a level is playable by building it on a stage of its own, scattering its grass
 * with a given seed and running checks that stop at the first problem. Cheap conditions come
 * first, then the navigation mesh, the points and blades that depend on it, and last the optional
 * walks. The report carries the figures gathered up to that point along with the verdict.
 */
#include "LevelTrial.h"

#include <sstream>

#include "LevelStage.h"
#include "game/level/LevelFile.h"

namespace LevelChecker {

using CustomGame::GrassSpot;
using Platform::Vec3;

namespace {

std::string Format(Vec3 p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return out.str();
}

// The first problem, as "<field>: <problem>"; empty when the level passes.
std::string Problems(LevelStage& stage, const std::vector<GrassSpot>& spots, const LevelTrialOptions& options,
                     LevelTrialReport& report) {
    // The caller must have filled report.blades already. Zero ends the trial here, before a mesh
    // is built and before the walks at the end need a blade to aim for.
    const CustomGame::LevelDescription& level = stage.Level();
    if (report.blades == 0) return "gridSize: the grid yields no grass";
    // Has to precede the checks below: NearMesh and ReachableOnFoot answer false while the stage
    // has no surface, and PolygonCount goes through that surface.
    if (!stage.BuildNavigation()) return "navigation: no walkable mesh";
    report.polygons = stage.Surface().PolygonCount();
    const Vec3 spawn = level.sellZone.spawnPoint;
    if (!stage.NearMesh(spawn, LevelTrial::kOnMesh)) return "sellZone.spawnPoint: not on the navigation mesh";
    if (level.firstCharacterOverrideSpawn && !stage.NearMesh(*level.firstCharacterOverrideSpawn, LevelTrial::kOnMesh))
        return "firstCharacterOverrideSpawn: not on the navigation mesh";
    for (size_t i = 0; i < level.ladders.size(); ++i) {
        const std::string field = "ladders[" + std::to_string(i) + "]";
        if (!stage.NearMesh(level.ladders[i].top, LevelTrial::kOnMesh)) return field + ".top: not on the navigation mesh";
        if (!stage.NearMesh(level.ladders[i].bottom, LevelTrial::kOnMesh)) return field + ".bottom: not on the navigation mesh";
    }
    int outOfReach = 0;
    Vec3 firstOut;
    const GrassSpot* farthest = nullptr;
    const GrassSpot* highest = nullptr;
    for (const GrassSpot& s : spots) {
        if (!s.accepted()) continue;
        // The increment runs only for a blade that fails, so the count covers them all while
        // firstOut keeps the earliest. If spots 3 and 7 fail, the count ends at 2 and firstOut is
        // the point of spot 3.
        if (!stage.NearMesh(s.point, LevelTrial::kReach) && outOfReach++ == 0) firstOut = s.point;
        // Straight-line distance, not path length. The strict comparison keeps the earlier blade
        // on a tie, and the same holds for the highest.
        if (!farthest || Vec3::Distance(s.point, spawn) > Vec3::Distance(farthest->point, spawn)) farthest = &s;
        if (!highest || s.point.y > highest->point.y) highest = &s;
    }
    if (outOfReach > 0)
        return "grass: " + std::to_string(outOfReach) + " blades out of a cutter's reach, the first at " + Format(firstOut);
    // A stricter test than the one above: a blade can lie close to the mesh and still have no way
    // to it on foot from the spawn point.
    int offFoot = 0;
    Vec3 firstOffFoot;
    for (const GrassSpot& s : spots)
        if (s.accepted() && !stage.ReachableOnFoot(spawn, s.point) && offFoot++ == 0) firstOffFoot = s.point;
    if (offFoot > 0)
        return "grass: " + std::to_string(offFoot) + " blades the steered mover cannot walk to without a ladder, the first at " +
               Format(firstOffFoot);
    // Steps the engine for up to kWalkFrames frames per target, so it is optional and comes last.
    // When one blade is both the farthest and the highest, it is walked to twice.
    if (options.walk)
        for (const GrassSpot* target : {farthest, highest})
            if (!stage.Walk(spawn, target->point, LevelTrial::kReach, LevelTrial::kWalkFrames))
                return "grass: the blade at " + Format(target->point) + " cannot be walked to from the spawn point";
    return {};
}

}  // namespace

// A file that fails to load is reported under its path with the loader's own error, and no stage
// is built.
LevelTrialReport LevelTrial::Run(const std::filesystem::path& file, const LevelTrialOptions& options) {
    const CustomGame::LevelFileResult loaded = CustomGame::LevelFile::Load(file);
    if (!loaded.ok) {
        LevelTrialReport report;
        report.file = file.generic_string();
        report.error = loaded.error;
        return report;
    }
    return Run(loaded.level, options);
}

LevelTrialReport LevelTrial::Run(const CustomGame::LevelDescription& level, const LevelTrialOptions& options) {
    LevelTrialReport report;
    report.file = level.file;
    LevelStage stage(level);
    // The seed fixes the candidate points, so a run with the same level and seed tests the same
    // grass.
    const std::vector<GrassSpot> spots = stage.Scatter(options.seed);
    report.blades = CustomGame::GrassScatter::CountAccepted(spots);
    // Also fills in report.polygons once the mesh is built, so a level that fails later still
    // reports that figure.
    const std::string problem = Problems(stage, spots, options, report);
    report.ok = problem.empty();
    if (!report.ok) report.error = level.file + ": " + problem;
    return report;
}

}  // namespace LevelChecker
