/*
 * Fills the current Engine with a fixed demo: a lit world first, then a HUD laid over it. An
 * Engine must already exist, because the render settings are looked up through Engine::Current().
 * Nearly everything is placed once and left alone; the Mower component is what moves, and each
 * frame it publishes its position through shader globals, which is how the grass learns of it. The
 * HUD shows fixed sample values that are tied to nothing in the world.
 */
#include "DemoScene.h"

#include <cmath>
#include <vector>

#include "platform/graphics/DecalProjector.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/ShaderGlobals.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/graphics/WorldText.h"
#include "platform/random/SeededRandom.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

// Drives in a circle and tells the grass where the cutter is.
class Mower : public Component {
public:
    float radius = 2.2f;
    float speed = 0.8f;  // radians per second

protected:
    void OnFrame() override {
        // The angle comes from the clock instead of being accumulated, so the path does not depend
        // on the frame rate. At 0.8 radians per second a lap takes about 7.9 seconds.
        const float a = static_cast<float>(Time::time()) * speed + 0.6f;
        const Vec3 p{std::cos(a) * radius, 0.3f, std::sin(a) * radius};
        Tf().SetPosition(p);
        // This is the derivative of the circle position with the radius and speed left out: a unit
        // vector along the direction of travel, so the mower faces where it is going.
        Tf().SetForward({-std::sin(a), 0, std::cos(a)});
        // The globals are written after the move, from the same p, so the grass bends around this
        // frame's position and not the previous one.
        ShaderGlobals::SetGlobalVector(ShaderGlobals::kGlobalPos, {p.x, p.y, p.z, 0});
        ShaderGlobals::SetGlobalFloat(ShaderGlobals::kGlobalRange, 1.1f);
    }
};

SceneObject& Place(const char* name, Vec3 at, Transform* parent = nullptr) {
    SceneObject& o = SceneObject::Create(name, parent);
    o.Tf().SetPosition(at);
    return o;
}

void BuildWorld() {
    RenderSettings& settings = RenderSettings::Of(Engine::Current());
    settings.clearColor = {0.55f, 0.78f, 0.95f, 1};
    settings.ambientColor = {0.42f, 0.45f, 0.52f, 1};
    settings.fog = true;
    // Fog in the clear colour makes distant geometry fade into the sky instead of ending at a
    // visible edge.
    settings.fogColor = settings.clearColor;
    settings.fogStart = 14;
    settings.fogEnd = 40;

    SceneObject& cam = Place("Main Camera", {0, 7.5f, -9});
    cam.SetTag(Camera::kMainCameraTag);
    cam.Tf().LookAt({0, 0, 0.5f});
    cam.AddComponent<Camera>().SetFieldOfView(55);

    SceneObject& sun = Place("Sun", {0, 10, 0});
    sun.Tf().SetEulerAngles({50, -30, 0});
    sun.AddComponent<Light>(LightType::Directional, Color{1, 0.96f, 0.88f, 1}, 0.9f);

    Place("Ground", {0, 0, 0})
        .AddComponent<MeshRenderer>(MeshShapes::Plane(16, 16, 1, 1), Material::Create(Material::kLit, {0.36f, 0.6f, 0.25f, 1}));
    auto crate = MeshShapes::Cube();
    auto wood = Material::Create(Material::kLit, {0.78f, 0.52f, 0.3f, 1}, "Wood");
    const Vec3 crates[] = {{-2.3f, 0.5f, 5}, {-2.5f, 1.5f, 5.1f}, {-1.2f, 0.5f, 5.4f}, {2.4f, 0.5f, -3.6f}};
    for (const Vec3& at : crates) Place("Crate", at).AddComponent<MeshRenderer>(crate, wood);
    SceneObject& shed = Place("Shed", {2, 0.9f, 5.6f});
    shed.Tf().SetLocalScale({1.8f, 1.8f, 1.4f});
    shed.AddComponent<MeshRenderer>(crate, Material::Create(Material::kLit, {0.85f, 0.3f, 0.25f, 1}, "Shed"));
    Place("Ball", {-1.8f, 0.4f, -3.2f})
        .AddComponent<MeshRenderer>(MeshShapes::Sphere(0.4f), Material::Create(Material::kLit, {1, 0.85f, 0.2f, 1}));
    Place("Cone", {0.6f, 0, 5.2f})
        .AddComponent<MeshRenderer>(MeshShapes::Cone(0.35f, 1), Material::Create(Material::kLit, {1, 0.45f, 0.1f, 1}));
    Place("Post", {1.4f, 0.6f, -3.8f})
        .AddComponent<MeshRenderer>(MeshShapes::Cylinder(0.15f, 1.2f), Material::Create(Material::kLit, {0.9f, 0.9f, 0.95f, 1}));

    // A soft round shadow under the ball, made in memory and projected onto the ground.
    constexpr int n = 64;
    // All channels start at zero, and only alpha is filled in below; the shadow's colour and
    // overall strength come from the material.
    std::vector<uint8_t> pixels(n * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to the range -1 to 1, so the falloff is symmetric: column 0
            // gives -0.984 and column 63 gives 0.984.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            // Alpha drops linearly from the centre and reaches zero at distance 1. Pixel (32, 32)
            // lies 0.022 from the centre and gets 249, while the corners lie beyond 1 and need the
            // clamp to avoid a negative value.
            pixels[static_cast<size_t>((y * n + x) * 4 + 3)] =
                static_cast<uint8_t>(255 * Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy)));
        }
    auto shadowMaterial = Material::Create(Material::kUnlit, {0, 0, 0, 0.6f}, "Shadow");
    shadowMaterial->SetTexture(DecalProjector::kTexture, Texture::FromPixels("shadow", n, n, std::move(pixels)));
    SceneObject& shadow = Place("Shadow", {-1.8f, 0.01f, -3.2f});
    // The projector looks straight down from 0.01 above the ground, so the near plane is set to 0
    // below to keep that thin gap inside its range.
    shadow.Tf().SetForward({0, -1, 0});
    auto& projector = shadow.AddComponent<DecalProjector>();
    projector.SetSharedMaterial(shadowMaterial);
    projector.orthographicSize = 0.55f;
    projector.nearClipPlane = 0;

    // The lawn: one shared mesh and material, so every blade goes into one instanced draw.
    auto blade = MeshShapes::Blade(0.09f, 0.42f, 3);
    auto grass = Material::Create(Material::kGrass, {0.55f, 0.85f, 0.3f, 1}, "Grass");
    grass->SetColor("_BaseColor", {0.18f, 0.38f, 0.12f, 1});
    // A fixed seed gives the same lawn on every run. Each blade takes five numbers in a set order:
    // x offset, z offset, turn, height and shade. Adding or moving a draw changes every blade
    // after it.
    SeededRandom random(42);
    auto uniform = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(random.NextDouble()); };
    SceneObject& field = Place("Grass", {0, 0, 0});
    const float cell = 0.16f;
    // The steps give 38 columns by 43 rows, 1634 blades. The offset of at most 0.07 stays under
    // half a cell, so neighbours in a row keep at least 0.02 between their grid lines.
    for (float x = -3.0f; x < 3.0f; x += cell) {
        for (float z = -2.6f; z < 4.2f; z += cell) {
            SceneObject& b = Place("Blade", {x + uniform(-0.07f, 0.07f), 0, z + uniform(-0.07f, 0.07f)}, &field.Tf());
            b.Tf().SetRotation(Quat::Euler(0, uniform(0, 360), 0));
            b.Tf().SetLocalScale({1, uniform(0.8f, 1.25f), 1});
            auto& r = b.AddComponent<MeshRenderer>(blade, grass);
            // The variation in shade goes into the renderer's tint, because a material per blade
            // would break the sharing that the single draw relies on.
            const float shade = uniform(0.85f, 1.1f);
            r.SetTint({shade, shade, shade, 1});
        }
    }

    // This position is only a starting value; the first OnFrame replaces it with a point on the
    // circle.
    SceneObject& mower = Place("Mower", {0, 0.3f, 0});
    mower.AddComponent<Mower>();
    mower.AddComponent<MeshRenderer>(MeshShapes::Box({0.5f, 0.35f, 0.7f}),
                                     Material::Create(Material::kLit, {0.2f, 0.45f, 0.95f, 1}, "Mower"));
    TrailRenderer& trail = mower.AddComponent<TrailRenderer>();
    trail.time = 0.8f;
    trail.startWidth = 0.4f;
    trail.startColor = {1, 1, 1, 0.5f};
    SceneObject& dust = Place("Dust", {0, 0, 0}, &mower.Tf());
    // The offset puts the dust just behind the body, which is 0.7 long and so reaches 0.35 back
    // from its centre.
    dust.Tf().SetLocalPosition({0, 0, -0.4f});
    dust.Tf().SetLocalEulerAngles({-60, 0, 0});
    auto& puff = dust.AddComponent<ParticleSystem>(uint64_t{9});
    puff.rateOverTime = 25;
    puff.startLifetime = {0.5f, 0.9f};
    puff.startSpeed = {0.6f, 1.2f};
    puff.startSize = {0.15f, 0.3f};
    puff.startColor = {0.95f, 0.95f, 0.8f, 0.8f};
    // Particles live in world space so that puffs stay where they were emitted; in the mower's
    // space they would be carried around the circle with it.
    puff.simulationSpace = ParticleSpace::World;
    puff.colorOverLifetime = Gradient::TwoColors(Color::White(), {1, 1, 1, 0});
    puff.shapeRadius = 0.1f;

    SceneObject& label = Place("Label", {2, 2.3f, 5});
    // Copying the camera's rotation keeps the text parallel to the view. It is done once, which is
    // enough because this camera stays put, but it must come after the camera's LookAt.
    label.Tf().SetRotation(cam.Tf().Rotation());
    label.AddComponent<WorldText>("SHOP", 0.6f, Color{1, 1, 1, 1});
}

// Creates a child rectangle. Where the two anchors differ on an axis, size is added to the
// stretched span, so a negative value is an inset; where they coincide, it is the plain size.
UiRect& Rect(Transform& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
    UiRect& r = SceneObject::Create("Rect", &parent).AddComponent<UiRect>();
    r.SetAnchors(anchorMin, anchorMax);
    r.SetPivot(pivot);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

void BuildHud() {
    Canvas& canvas = SceneObject::Create("HUD").AddComponent<Canvas>();  // 1080 × 1920 reference
    // Stretched across the top: 1080 - 80 gives a width of 1000, with a height of 260, hanging 40
    // below the upper edge.
    UiRect& panel = Rect(canvas.Tf(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-80, 260});
    panel.Object().AddComponent<Image>().SetColor({0.1f, 0.15f, 0.2f, 0.7f});

    // Inside the 1000 by 260 panel this comes to 940 by 160. Raised by 40, it spans heights 90 to
    // 250 and so clears the progress bar, which spans 30 to 80.
    Text& title = Rect(panel.Tf(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-60, -100})
                      .Object()
                      .AddComponent<Text>("Lawn <color=#7CFC00>Crew</color>");
    title.SetFontSize(96);
    title.SetAlignment(UiAlignment::MiddleLeft);

    // The coins share the title's rectangle; only the opposite alignment keeps the two texts
    // apart, so a longer text on either side can run into the other.
    Text& coins = Rect(panel.Tf(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 40}, {-60, -100})
                      .Object()
                      .AddComponent<Text>("<color=#FFD700>1 250</color> coins");
    coins.SetFontSize(64);
    coins.SetAlignment(UiAlignment::MiddleRight);

    UiRect& track = Rect(panel.Tf(), {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-60, 50});
    track.Object().AddComponent<Image>().SetColor({0, 0, 0, 0.5f});
    // The inset of 8 leaves a border of 4 of the dark track visible on each side.
    Image& fill = Rect(track.Tf(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -8}).Object().AddComponent<Image>();
    fill.SetColor({0.45f, 0.9f, 0.3f, 1});
    fill.SetType(ImageType::Filled);
    fill.SetFillAmount(0.62f);
    // The label is fixed text and has to be kept in step with the fill amount of 0.62 by hand.
    Text& percent = Rect(track.Tf(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Object().AddComponent<Text>("62%");
    percent.SetFontSize(40);
    percent.SetAlignment(UiAlignment::MiddleCenter);

    Image& dial = Rect(canvas.Tf(), {1, 0}, {1, 0}, {1, 0}, {-60, 60}, {200, 200}).Object().AddComponent<Image>();
    dial.SetColor({1, 0.8f, 0.2f, 0.9f});
    dial.SetType(ImageType::Filled);
    dial.SetFillMethod(FillMethod::Radial360);
    dial.SetFillOrigin(2);
    dial.SetFillAmount(0.7f);
}

}  // namespace

void BuildDemoScene() {
    BuildWorld();
    BuildHud();
}

}  // namespace Platform
