// A world text marked as overlay shows over what stands in front of it; an ordinary one is hidden.
#include "platform/gl/GlFixture.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/WorldText.h"

namespace Platform::Testing {
namespace {

TEST_F(GlFixture, AnOverlayWorldTextShowsThroughTheMeshInFrontOfIt) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.Tf().SetLocalScale({4, 2, 0.2f});
    wall.AddComponent<MeshRenderer>(MeshShapes::Cube(), Material::Create(Material::kUnlit, {1, 0, 0, 1}));
    SceneObject& label = SceneObject::Create("Label");
    label.Tf().SetPosition({0, 0, 2});  // behind the wall, facing the camera
    auto& text = label.AddComponent<WorldText>("MMMM", 1.0f, Color{0, 0, 1, 1});
    for (bool overlay : {false, true}) {
        text.SetOverlay(overlay);
        Render();
        int blue = 0;
        for (int x = 0; x < kWidth; ++x) blue += Pixel(x, kHeight / 2).b > 0.6f ? 1 : 0;
        if (overlay) EXPECT_GT(blue, 8);
        else EXPECT_EQ(blue, 0);
    }
}

}  // namespace
}  // namespace Platform::Testing
