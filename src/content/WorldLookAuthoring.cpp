#include "content/WorldLookAuthoring.h"

#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Content {

using namespace Platform;

namespace {

// The play camera looks along +z and down: a sun going the same way, a little to the right,
// lights the tops most, the faces turned to the camera less and the right-hand faces least, so
// the flat-shaded pieces read as solids.
constexpr Vec3 kSunTravel{0.35f, -1, 0.55f};
constexpr Color kSunColor{1, 0.97f, 0.9f, 1};
constexpr float kSunIntensity = 0.7f;
constexpr Color kAmbient{0.5f, 0.52f, 0.56f, 1};
// Just under the boats' waterline (the levels put them at 0.3) and over the pieces' feet.
constexpr float kWaterLevel = 0.28f;
constexpr float kWaterSize = 600;
constexpr Color kWater{0.2f, 0.5f, 0.78f, 1};
constexpr Color kShopArea{1, 0.88f, 0.35f, 0.35f};

}  // namespace

SceneObject& BuildWorldLook(SceneObject& parent) {
    RenderSettings::Of(Engine::Current()).ambientColor = kAmbient;
    SceneObject& root = SceneObject::Create("World Look", &parent.Tf());

    SceneObject& sun = SceneObject::Create("Sun", &root.Tf());
    sun.Tf().SetForward(kSunTravel.Normalized());
    sun.AddComponent<Light>(LightType::Directional, kSunColor, kSunIntensity);

    SceneObject& water = SceneObject::Create("Water", &root.Tf());
    water.Tf().SetPosition({0, kWaterLevel, 0});
    water.AddComponent<MeshRenderer>(MeshShapes::Plane(kWaterSize, kWaterSize),
                                     Material::Create(Material::kLit, kWater, "Water"));
    return root;
}

void MarkShopArea(SceneObject& shopArea, float radius) {
    SceneObject& marker = SceneObject::Create("Marker", &shopArea.Tf());
    marker.Tf().SetLocalPosition({0, 0.02f, 0});
    auto& disc = marker.AddComponent<MeshRenderer>(MeshShapes::Cylinder(1, 0.02f, 32),
                                                   Material::Create(Material::kUnlit, kShopArea, "ShopArea"));
    disc.SetMeshScale({radius, 1, radius});
}

}  // namespace Content
