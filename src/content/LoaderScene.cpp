#include "content/LoaderScene.h"

#include "frame/SceneLoader.h"
#include "platform/scene/SceneObject.h"

namespace Content {

void BuildLoaderScene(Platform::Scene&) {
    using Platform::SceneObject;
    SceneObject& root = SceneObject::Create("SceneLoader");
    SceneObject& screen = SceneObject::Create("LoadingScreen", &root.Tf());
    SceneObject& spinner = SceneObject::Create("Spinner", &screen.Tf());
    SceneObject::Create("Gauge", &screen.Tf());
    Core::SceneLoader& loader = root.AddComponent<Core::SceneLoader>();
    loader.canvasGrpLoadingObject = &screen;
    loader.imgLoadingRotate = &spinner;
}

}  // namespace Content
