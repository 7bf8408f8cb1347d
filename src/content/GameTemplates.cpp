/*
 * Builds the templates from which movers, grass blades, the cut effect and the crosshair are made.
 * Each factory prepares what its instances share, then hands a lambda to the template; the lambda
 * assembles one object and wires its components to each other. A blade holds the cut effect's
 * template in its Grass component, while a mover holds a CutManager on a trigger sphere and an Ai
 * pointing at the agent, cutter, puppet and trail built beside it. Those references are taken
 * inside the lambda, so that each instance is tied to its own parts.
 */
#include "content/GameTemplates.h"

#include "content/GameAnimators.h"
#include "content/LookMeshes.h"
#include "game/Ai.h"
#include "game/AiMain.h"
#include "game/CutManager.h"
#include "game/Grass.h"
#include "game/level/LevelNavigation.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/TrailRenderer.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "presentation/HumanPuppet.h"

namespace Content {

using namespace Platform;

namespace {

constexpr Color kMainColor{0.95f, 0.5f, 0.1f, 1};
constexpr Color kWorkerColor{0.25f, 0.55f, 0.92f, 1};
constexpr Color kGrassTip{0.55f, 0.88f, 0.3f, 1};
constexpr Color kGrassRoot{0.22f, 0.5f, 0.14f, 1};
constexpr Color kFlowerTip{0.98f, 0.9f, 0.4f, 1};
constexpr Color kCutterColor{0.2f, 0.24f, 0.2f, 0.45f};
constexpr float kBladeHeight = 0.4f;
constexpr float kBladeTriggerRadius = CustomGame::LevelNavigation::kBladeRadius;

SceneObject& Child(const char* name, SceneObject& parent, Vec3 at = {}) {
    SceneObject& o = SceneObject::Create(name, &parent.Tf());
    o.Tf().SetLocalPosition(at);
    return o;
}

std::shared_ptr<Material> Lit(Color c) { return Material::Create(Material::kLit, c); }

struct BladeLook {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
};

// Called once for a template rather than once for a blade, so the blades of one template share the
// result. The alternative blade is taller, 0.5 against 0.4, and has its own tip colour, but both
// kinds have the same root colour and so meet the ground alike.
BladeLook MakeBladeLook(bool alternative) {
    BladeLook look;
    look.mesh = alternative ? MeshShapes::Blade(0.14f, 0.5f, 3) : MeshShapes::Blade(0.08f, kBladeHeight, 3);
    look.material = Material::Create(Material::kGrass, Color::White(), alternative ? "FlowerBlade" : "GrassBlade");
    look.material->SetColor(Material::kTipColor, alternative ? kFlowerTip : kGrassTip);
    look.material->SetColor(Material::kBaseColor, kGrassRoot);
    return look;
}

}  // namespace

Template GameTemplates::Mover(bool isMain, const MoverLook& look) {
    // Every mover shares the mower and driver meshes and one material: the whole crew draws in
    // two instanced calls, the mower's body tinted by role.
    static const std::shared_ptr<Material> figures = Lit(Color::White());
    // The role decides the tint, the scale, the template's name and the Ai class; the other
    // measures come from the look and are the same for both roles.
    const Color tint = isMain ? kMainColor : kWorkerColor;
    const float scale = isMain ? 1.0f : look.workerScale;
    // The cut area, a soft shadow under the mower, grows with the cutter's upgrade scale.
    static const std::shared_ptr<Mesh> cutterMesh = MeshShapes::Cylinder(1, 0.02f, 16);
    static const std::shared_ptr<Material> cutterMaterial = Material::Create(Material::kUnlit, kCutterColor);
    // The disc is drawn at 0.8 of the cutting radius, and the trail below starts at 1.6 radii,
    // twice that factor. With a radius of 1 the scale is 0.8 and the trail 1.6 wide, so a change
    // to one factor calls for a change to the other.
    const Vec3 cutterScale{look.cutterRadius * 0.8f, 1, look.cutterRadius * 0.8f};
    const auto trailMaterial = Material::Create(Material::kParticle, {0.8f, 1, 0.6f, 0.7f});
    // Captures by value: the caller's look may be a temporary that is gone by the time an object
    // is built. The static meshes and materials need no capture.
    return Template(isMain ? kMainMover : kWorker, [=](SceneObject& root) {
        root.SetLayer(Layers::NameToLayer(kLayerMovers));
        auto& agent = root.AddComponent<NavAgent>();
        agent.SetRadius(look.agentRadius);
        agent.SetHeight(1.2f);
        agent.SetAcceleration(40);
        agent.SetAngularSpeed(720);
        agent.SetStoppingDistance(0);  // movers must come within 0.1 of the spawn point
        // The agent moves the root but leaves its rotation alone; turning the mover is up to other
        // code.
        agent.SetUpdateRotation(false);

        SceneObject& body = Child("Body", root);
        // Only the body is scaled. A worker looks 0.85 times as large, yet its agent, cutter and
        // trail hang from the unscaled root and keep the radii given in the look.
        body.Tf().SetLocalScale(Vec3::One() * scale);
        Child(kMowerChild, body).AddComponent<MeshRenderer>(LookMeshes::Mower(), figures).SetTint(tint);
        // The seat offset is in the body's space, so it shrinks with a worker's body and the
        // driver stays on the seat.
        Child(kDriverChild, body, {0, LookMeshes::kSeatHeight, LookMeshes::kSeatZ})
            .AddComponent<MeshRenderer>(LookMeshes::Driver(), figures);
        // The animator sits on the body because its controller moves the children named by
        // kMowerChild and kDriverChild; both must stay below this object under those names.
        auto& animator = body.AddComponent<Animator>();
        animator.SetController(MoverBodyController());
        auto& puppet = body.AddComponent<Core::HumanPuppet>();
        puppet.animator = &animator;

        SceneObject& cutterObject = Child("Cutter", root, {0, 0.05f, 0});
        cutterObject.SetLayer(Layers::NameToLayer(kLayerMovers));
        auto& sphere = cutterObject.AddComponent<SphereCollider>(look.cutterRadius);
        // A trigger reports overlaps without pushing, so the mover isn't held back by what it
        // cuts.
        sphere.SetTrigger(true);
        auto& cutter = cutterObject.AddComponent<CustomGame::CutManager>();
        cutter.isMainAI = isMain;
        Child("Blade", cutterObject).AddComponent<MeshRenderer>(cutterMesh, cutterMaterial).SetMeshScale(cutterScale);

        SceneObject& trailObject = Child("Trail", root, {0, 0.05f, 0});
        auto& trail = trailObject.AddComponent<TrailRenderer>();
        trail.time = 0.4f;
        trail.startWidth = look.cutterRadius * 1.6f;
        trail.SetSharedMaterial(trailMaterial);

        // Both classes are handled as Ai, so the shared fields are filled in once. The cast to
        // AiMain further down is valid only because it tests the same isMain that chose the class
        // here.
        CustomGame::Ai& ai = isMain ? root.AddComponent<CustomGame::AiMain>() : root.AddComponent<CustomGame::Ai>();
        ai.normalSpeed = look.normalSpeed;
        ai.fullSpeed = look.fullSpeed;
        ai.viewAngle = look.viewAngle;
        ai.agent = &agent;
        ai.cutManager = &cutter;
        ai.humanPuppet = &puppet;
        ai.trail = &trailObject;
        // Hangs from the root, not the body, so that the body's scale and animation don't shift
        // it.
        if (isMain) static_cast<CustomGame::AiMain&>(ai).head = &Child("Head", root, {0, 1.8f, 0});
    });
}

Template GameTemplates::Blade(bool alternative) {
    const BladeLook look = MakeBladeLook(alternative);
    const std::shared_ptr<const Template> fx = CutFx();
    // Interned once for the template, so that building a blade only sets an id instead of looking
    // up a name.
    const uint16_t grassTag = Tags::Intern(CustomGame::CutManager::kTagGrass);
    return Template(alternative ? kBladeAlt : kBlade, [look, fx, grassTag](SceneObject& root) {
        root.SetTagId(grassTag);
        auto& trigger = root.AddComponent<SphereCollider>(kBladeTriggerRadius);
        // Raised by its own radius, so the sphere rests on the blade's foot instead of sinking
        // halfway into the ground.
        trigger.SetCenter({0, kBladeTriggerRadius, 0});
        trigger.SetTrigger(true);
        auto& grass = root.AddComponent<CustomGame::Grass>();
        grass.fxPrefab = fx;
        root.AddComponent<MeshRenderer>(look.mesh, look.material);
    });
}

std::shared_ptr<const Template> GameTemplates::CutFx() {
    const auto material = Material::Create(Material::kParticle, kGrassTip);
    return std::make_shared<const Template>(kCutFx, [material](SceneObject& root) {
        auto& ps = root.AddComponent<ParticleSystem>();
        ps.looping = false;
        ps.duration = 0.3f;
        ps.rateOverTime = 0;
        // With no steady rate, the burst of six at time 0 is all that is emitted, which stays
        // within the limit of eight. The last particle is gone after at most 0.5 seconds.
        ps.bursts = {{0, 6}};
        ps.startLifetime = {0.3f, 0.5f};
        ps.startSpeed = {1, 2};
        ps.startSize = {0.05f, 0.09f};
        ps.gravityModifier = 0.6f;
        ps.shape = ParticleShape::Sphere;
        ps.shapeRadius = 0.1f;
        ps.maxParticles = 8;
        // Particles already in the air stay where they were thrown, even if the effect's object
        // moves.
        ps.simulationSpace = ParticleSpace::World;
        ps.SetSharedMaterial(material);
    });
}

Template GameTemplates::Crosshair() {
    const auto mesh = MeshShapes::Cylinder(0.25f, 0.02f, 20);
    const auto material = Material::Create(Material::kUnlit, {1, 1, 1, 0.6f});
    return Template("Crosshair", [mesh, material](SceneObject& root) {
        // Lifted slightly off the root, so the flat disc doesn't lie in the same plane as the
        // ground under it.
        Child("Marker", root, {0, 0.02f, 0}).AddComponent<MeshRenderer>(mesh, material);
    });
}

}  // namespace Content
