// The scenes of this build: a loading scene that brings in the main scene additively and then
// unloads itself, and a small main scene whose objects move every frame.
#include "content/Scenes.h"

#include "platform/log/Log.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Objects.h"
#include "platform/scene/Scenes.h"

namespace Content {
namespace {

using namespace Platform;

constexpr const char* kLoaderScene = "Loader";
constexpr const char* kMainScene = "Main";

class Spinner : public Component {
public:
    float degreesPerSecond = 90;

protected:
    void OnFrame() override { Tf().Rotate({0, degreesPerSecond * Time::frameDelta(), 0}); }
};

class LoadingSequence : public Component {
protected:
    void OnFirstFrame() override { StartRoutine(Sequence()); }

private:
    Routine Sequence() {
        SceneOperationPtr load = Scenes::LoadInBackground(1, true);
        co_await WaitUntil([load] { return load->IsDone(); });
        Log::Info("main scene loaded");
        // This object goes with its scene; the unload finishes on its own.
        Scenes::UnloadInBackground(kLoaderScene);
    }
};

void BuildLoader(Scene&) { SceneObject::Create("SceneLoader").AddComponent<LoadingSequence>(); }

void BuildMain(Scene&) {
    SceneObject& garden = SceneObject::Create("Garden");
    for (int i = 0; i < 8; ++i) {
        SceneObject& s = SceneObject::Create("Sprinkler" + std::to_string(i), &garden.Tf());
        s.Tf().SetLocalPosition({static_cast<float>(i % 4) * 3.0f, 0, static_cast<float>(i / 4) * 3.0f});
        s.AddComponent<Spinner>().degreesPerSecond = 45.0f + 15.0f * static_cast<float>(i);
    }
}

}  // namespace

void RegisterScenes(Engine& engine) {
    engine.RegisterScene(0, kLoaderScene, BuildLoader);
    engine.RegisterScene(1, kMainScene, BuildMain);
}

}  // namespace Content
