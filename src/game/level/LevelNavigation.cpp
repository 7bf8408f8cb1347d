/*
 * Prepares a surface for building the walkable mesh and measures walks across the built mesh.
 * Configure has to run before the build, since the layers and radius it sets shape the mesh that
 * WalkToBlade then queries.
 */
#include "game/level/LevelNavigation.h"

#include <cmath>
#include <vector>

#include "game/level/LevelNames.h"
#include "platform/scene/Layers.h"

namespace CustomGame::LevelNavigation {

void Configure(Platform::NavSurface& surface) {
    surface.SetCollectObjects(Platform::NavSurface::Collect::All);
    surface.SetLayerMask(Platform::Layers::Mask({LevelNames::kLayerGround, LevelNames::kLayerLevel, LevelNames::kLayerMask}));
    surface.Settings().agentRadius = kMoverRadius;
    // Fine heights: a mover must come within 0.1 of the spawn point standing on the ground's top.
    surface.Settings().cellHeight = 0.02f;
}

std::optional<float> WalkToBlade(const Platform::NavSurface& surface, Platform::Vec3 from, Platform::Vec3 blade) {
    std::vector<Platform::Vec3> corners;
    if (!surface.CalculatePath(from, blade, corners, false) || corners.empty()) return std::nullopt;
    // The path may stop short of the blade, so its last corner is what gets measured: an end 0.5
    // across and 0.4 below passes, one 0.7 across fails against the reach of 0.62.
    const Platform::Vec3 end = corners.back();
    const float across = Platform::Vec2::Distance({end.x, end.z}, {blade.x, blade.z});
    if (across > kCutterReach || std::fabs(end.y - blade.y) > kReachUpOrDown) return std::nullopt;
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += Platform::Vec3::Distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace CustomGame::LevelNavigation
