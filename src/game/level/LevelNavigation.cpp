#include "game/level/LevelNavigation.h"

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

}  // namespace CustomGame::LevelNavigation
