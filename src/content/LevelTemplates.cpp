#include "content/LevelTemplates.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "content/GameAnimators.h"
#include "content/LookMeshes.h"
#include "game/GrassLevelManager.h"
#include "game/LadderModule.h"
#include "game/SellZone.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelNames.h"
#include "game/stairs.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Content {

using namespace Platform;
using CustomGame::LevelDescription;
using CustomGame::LevelPiece;
namespace Names = CustomGame::LevelNames;

namespace {

struct PieceLook {
    std::string path;  // below the level's root
    Vec3 size;         // the unit box's scale
    std::shared_ptr<Material> material;
    std::shared_ptr<Material> phantom;  // stairs only: their locked look
};

// Materials of one level, made once and shared by every instance of it. The meshes are the
// process's own (LookMeshes): every piece is the unit box drawn at its size, so pieces batch by
// material alone.
struct LevelLook {
    std::vector<PieceLook> pieces;
    std::vector<std::shared_ptr<Mesh>> ladders;  // in the level's order, in the level's coordinates
    std::shared_ptr<Material> figures;           // lit white: the seller's and the boat's vertex colours show
};

// Width of a mown band on the lawn, in world units.
constexpr float kMownStripeWidth = 1.5f;

std::shared_ptr<const LevelLook> MakeLook(const LevelDescription& level) {
    auto look = std::make_shared<LevelLook>();
    std::map<std::tuple<float, float, float, float, bool>, std::shared_ptr<Material>> byColour;
    std::map<const Material*, std::shared_ptr<Material>> phantoms;
    for (const LevelPiece* p : level.Pieces()) {
        // The lawn itself shows the mower's stripes; paths, stairs and walls do not.
        const bool striped = p->kind == CustomGame::PieceKind::Ground;
        auto& material = byColour[{p->color.r, p->color.g, p->color.b, p->color.a, striped}];
        if (!material) {
            material = Material::Create(Material::kLit, p->color);
            if (striped) material->SetFloat(Material::kStripeWidth, kMownStripeWidth);
        }
        std::shared_ptr<Material> phantom;
        if (p->tag == Names::kTagStairs) {
            auto& made = phantoms[material.get()];
            if (!made) made = CustomGame::stairs::MakePhantom(*material);
            phantom = made;
        }
        look->pieces.push_back({CustomGame::LevelBuilder::GroupName(p->kind) + "/" + CustomGame::LevelBuilder::PieceName(*p),
                                p->size, material, phantom});
    }
    look->figures = Material::Create(Material::kLit, Color::White(), "Figures");
    for (const CustomGame::LevelLadder& l : level.ladders) look->ladders.push_back(LookMeshes::Ladder(l.bottom, l.top));
    return look;
}

SceneObject* Find(SceneObject& root, std::string_view path) { return root.FindChild(path); }

void Decorate(SceneObject& root, const LevelDescription& level, const LevelLook& look, const GrassBlades& blades) {
    for (const PieceLook& p : look.pieces)
        if (SceneObject* o = Find(root, p.path)) {
            // Scaled on the renderer, not the object: the piece's collider keeps its authored size.
            auto& renderer = o->AddComponent<MeshRenderer>(LookMeshes::UnitBox(), p.material);
            renderer.SetMeshScale(p.size);
            if (p.phantom) o->AddComponent<CustomGame::stairs>().SetLook(renderer, p.material, p.phantom);
        }
    CustomGame::LadderModule::AddToLevel(root, level);
    if (SceneObject* ladders = Find(root, Names::kLadders))
        for (size_t i = 0; i < look.ladders.size(); ++i)
            if (SceneObject* o = ladders->FindChild(CustomGame::LevelBuilder::LadderName(i)))
                o->AddComponent<MeshRenderer>(look.ladders[i], look.figures);

    SceneObject* zoneObject = Find(root, Names::kSellZone);
    SceneObject* girl = zoneObject ? zoneObject->FindChild(Names::kGirl) : nullptr;
    if (zoneObject) {
        auto& zone = zoneObject->AddComponent<CustomGame::SellZone>();
        zone.spawnPoint = zoneObject->FindChild(Names::kSpawnPoint);
        if (girl) {
            auto& animator = girl->AddComponent<Animator>();
            animator.SetController(SellerController());
            // She faces the play camera, which looks along +z.
            SceneObject& figure = SceneObject::Create("Figure", &girl->Tf());
            figure.Tf().SetLocalEulerAngles({0, 180, 0});
            figure.AddComponent<MeshRenderer>(LookMeshes::Seller(), look.figures);
            zone.GirlAnimator = &animator;
        }
    }
    if (SceneObject* boat = Find(root, Names::kBoatContainer)) {
        SceneObject& hull = SceneObject::Create(kBoatChild, &boat->Tf());
        hull.Tf().SetLocalPosition({0, 0, kBoatAwayOffset});
        hull.AddComponent<MeshRenderer>(LookMeshes::Boat(), look.figures);
        boat->AddComponent<Animator>().SetController(BoatController());
    }

    auto& grass = root.AddComponent<CustomGame::GrassLevelManager>();
    grass.grassHolder = Find(root, Names::kGrassHolder);
    grass.grassPrefab = blades.ordinary;
    grass.grassPrefabAlt = blades.alternatives;
    grass.percentageOfGrassAltPrefab = blades.percentageOfAlternatives;
    grass.firstCharacterOverrideSpawn = Find(root, Names::kFirstCharacterOverrideSpawn);
    grass.gridSize = {level.gridSize.x, level.gridSize.y};
    grass.cellSize = level.cellSize;
    grass.yOffset = level.yOffset;
}

}  // namespace

Template LevelTemplates::FromDescription(const LevelDescription& level, const GrassBlades& blades) {
    std::shared_ptr<const LevelLook> look = MakeLook(level);
    return CustomGame::LevelBuilder::Build(
        level, [look, blades](SceneObject& root, const LevelDescription& d) { Decorate(root, d, *look, blades); });
}

std::vector<Template> LevelTemplates::FromFolder(const std::filesystem::path& folder, const GrassBlades& blades) {
    std::vector<Template> out;
    const std::vector<std::filesystem::path> files = CustomGame::LevelFile::ListFolder(folder);
    if (files.empty()) Log::Error("[LevelTemplates] " + folder.string() + ": no level file (*.json)");
    for (const std::filesystem::path& file : files) {
        CustomGame::LevelFileResult r = CustomGame::LevelFile::Load(file);
        if (!r.ok) {
            Log::Error("[LevelTemplates] " + r.error);
            continue;
        }
        out.push_back(FromDescription(r.level, blades));
    }
    return out;
}

}  // namespace Content
