// The scenes of the game: 0, the loading scene, brings in 1, the main scene, and unloads itself.
#include "content/Scenes.h"

#include "content/LoaderScene.h"
#include "content/MainScene.h"
#include "utils/AssetsDirectory.h"

namespace Content {

std::filesystem::path LaunchSettings::AssetsFolder() const { return Core::AssetsDirectory::Resolve(assets); }

void RegisterScenes(Platform::Engine& engine, const LaunchSettings& settings) {
    engine.RegisterScene(0, kLoaderSceneName, BuildLoaderScene);
    engine.RegisterScene(1, kMainSceneName, [settings](Platform::Scene& scene) { BuildMainScene(scene, settings); });
}

}  // namespace Content
