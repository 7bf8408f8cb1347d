// How the lawn game is dressed to draw in few calls: level pieces share one unit box drawn at
// their size (their colliders untouched), the crew shares its meshes and material, and the code
// figures carry their colours in their vertices.
#include <gtest/gtest.h>

#include <set>

#include "content/GameTemplates.h"
#include "content/LevelTemplates.h"
#include "content/LookMeshes.h"
#include "game/level/LevelBuilder.h"
#include "game/level/LevelTestSupport.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Objects.h"
#include "platform/scene/SceneObject.h"
#include "platform/support/EngineFixture.h"

namespace Content {
namespace {

using CustomGame::LevelPiece;
using CustomGame::PieceKind;
using Platform::MeshRenderer;
using Platform::SceneObject;
using Platform::Vec3;

// Instantiates the level and crew templates and compares the meshes, materials, sizes and tints
// that their renderers end up with. Sharing is tested by identity: two objects must point to the
// same mesh or material, since an equal copy would not do. What differs between objects must
// therefore sit outside the shared data, in the renderer's mesh scale and tint or in a transform.
// The last test reads the figure meshes directly, without any scene object.
class LookTest : public Platform::Testing::EngineFixture {
protected:
    GrassBlades blades{GameTemplates::Blade(false), {GameTemplates::Blade(true)}, 10};

    // A piece of the shared test builder, numbered and coloured.
    static LevelPiece Piece(PieceKind kind, int index, Vec3 center, Vec3 size, Platform::Color color, Vec3 rotation = {}) {
        // The shared builder takes no index or colour, so both are set afterwards; the index keeps
        // the two ground pieces apart.
        LevelPiece p = CustomGame::Testing::Piece(kind, center, size, rotation, kind == PieceKind::Wall ? "Level" : "Ground");
        p.index = index;
        p.color = color;
        return p;
    }

    CustomGame::LevelDescription Level() const {
        CustomGame::LevelDescription d;
        d.file = d.name = "Dressed";
        d.gridSize = {8, 8};
        // Both ground pieces have the same colour but differ in size and rotation, so they can
        // share a material only if it depends on neither. The mask has that colour too, yet must
        // show no stripes.
        d.ground = {Piece(PieceKind::Ground, 0, {0, 0.5f, 0}, {6, 1, 6}, kLawn),
                    Piece(PieceKind::Ground, 1, {0, 1, 5}, {4, 2, 3}, kLawn, {0, 30, 0})};
        // The wall is 2 high around y = 2, so it spans 1 to 3 and starts level with the top of the
        // first ground piece, which spans 0 to 1.
        d.walls = {Piece(PieceKind::Wall, 0, {0, 2, 7}, {6, 2, 0.5f}, kWall)};
        d.masks = {Piece(PieceKind::Mask, 0, {1, 1.02f, 1}, {1, 0.05f, 1}, kLawn)};
        d.sellZone.center = d.sellZone.spawnPoint = {2, 1, 2};
        d.sellZone.seller = {2.5f, 1, 2.5f};
        d.boat = {0, 0.3f, -6};
        return d;
    }

    static constexpr Platform::Color kLawn{0.3f, 0.6f, 0.2f, 1};
    static constexpr Platform::Color kWall{0.5f, 0.4f, 0.3f, 1};
};

TEST_F(LookTest, LevelPiecesShareTheUnitBoxAtTheirSizeAndKeepTheirColliders) {
    const CustomGame::LevelDescription level = Level();
    SceneObject& root = Platform::Instantiate(LevelTemplates::FromDescription(level, blades));
    std::set<const Platform::Material*> lawnMaterials;
    for (const LevelPiece* p : level.Pieces()) {
        SCOPED_TRACE(CustomGame::LevelBuilder::PieceName(*p));
        SceneObject* o =
            root.FindChild(CustomGame::LevelBuilder::GroupName(p->kind) + "/" + CustomGame::LevelBuilder::PieceName(*p));
        ASSERT_NE(o, nullptr);
        const MeshRenderer* r = o->Get<MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->GetMesh(), LookMeshes::UnitBox());
        EXPECT_EQ(r->MeshScale(), p->size);
        // The size is already held by the renderer and by the collider, so a transform scale other
        // than one would apply it again.
        EXPECT_EQ(o->Tf().LocalScale(), Vec3::One());
        const Platform::BoxCollider* box = o->Get<Platform::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Size(), p->size);
        // The drawn box covers the collider's box exactly.
        const Platform::Bounds drawn = r->WorldBounds();
        // Only heights are compared: the second ground piece is turned 30 degrees about the
        // vertical axis, which changes its world bounds in x and z but leaves y alone.
        EXPECT_NEAR(drawn.Center().y, p->center.y, 1e-4f);
        EXPECT_NEAR(drawn.max.y - drawn.min.y, p->size.y, 1e-4f);
        // The fallback of 0 makes a material without a stripe width count as unstriped.
        const bool striped = r->SharedMaterial()->GetFloat(Platform::Material::kStripeWidth, 0) > 0;
        EXPECT_EQ(striped, p->kind == PieceKind::Ground) << "only the lawn shows mown stripes";
        if (p->kind == PieceKind::Ground) lawnMaterials.insert(r->SharedMaterial().get());
    }
    // The set holds material addresses, so two ground pieces with separate but equal materials
    // would give 2 here.
    EXPECT_EQ(lawnMaterials.size(), 1u) << "pieces of one colour share their material";
}

TEST_F(LookTest, TheCrewSharesItsMeshesAndMaterialTheMowersTintTellsTheLeadFromTheWorkers) {
    const MoverLook look;
    SceneObject& lead = Platform::Instantiate(GameTemplates::Mover(true, look));
    SceneObject& worker = Platform::Instantiate(GameTemplates::Mover(false, look));
    const MeshRenderer* leadMower = lead.FindChild("Body/Mower")->Get<MeshRenderer>();
    const MeshRenderer* workerMower = worker.FindChild("Body/Mower")->Get<MeshRenderer>();
    const MeshRenderer* leadDriver = lead.FindChild("Body/Driver")->Get<MeshRenderer>();
    const MeshRenderer* workerDriver = worker.FindChild("Body/Driver")->Get<MeshRenderer>();
    ASSERT_TRUE(leadMower && workerMower && leadDriver && workerDriver);
    EXPECT_EQ(leadMower->GetMesh(), LookMeshes::Mower());
    EXPECT_EQ(workerMower->GetMesh(), leadMower->GetMesh());
    EXPECT_EQ(workerDriver->GetMesh(), LookMeshes::Driver());
    EXPECT_EQ(leadDriver->GetMesh(), workerDriver->GetMesh());
    EXPECT_EQ(leadMower->SharedMaterial(), workerMower->SharedMaterial());
    EXPECT_EQ(leadDriver->SharedMaterial(), leadMower->SharedMaterial());
    // The tint belongs to the renderer, which is how the mowers can differ in colour while the
    // material above stays one object.
    EXPECT_NE(leadMower->Tint(), workerMower->Tint());
    EXPECT_EQ(lead.FindChild("Body")->Tf().LocalScale(), Vec3::One());
    // The worker's scale sits on Body alone. The blade disc hangs under Cutter, a separate branch,
    // so this scale does not reach the cut area.
    EXPECT_EQ(worker.FindChild("Body")->Tf().LocalScale(), Vec3::One() * look.workerScale);
    // The cut area's disc is one mesh for all, sized by the renderer.
    const MeshRenderer* leadDisc = lead.FindChild("Cutter/Blade")->Get<MeshRenderer>();
    const MeshRenderer* workerDisc = worker.FindChild("Cutter/Blade")->Get<MeshRenderer>();
    ASSERT_TRUE(leadDisc && workerDisc);
    EXPECT_EQ(leadDisc->GetMesh(), workerDisc->GetMesh());
    EXPECT_EQ(leadDisc->SharedMaterial(), workerDisc->SharedMaterial());
}

TEST_F(LookTest, CodeFiguresArePaintedInTheirVerticesAndStandOnTheGround) {
    struct Figure {
        const char* name;
        const std::shared_ptr<Platform::Mesh>& mesh;
        float feet;  // lowest point
    };
    // The boat's lowest point lies 0.2 below its origin, while the mower and the seller touch
    // zero.
    const Figure figures[] = {
        {"mower", LookMeshes::Mower(), 0}, {"seller", LookMeshes::Seller(), 0}, {"boat", LookMeshes::Boat(), -0.2f}};
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.name);
        // Checked first because a mesh with no vertices and no colours would pass the size
        // comparison below.
        ASSERT_GT(f.mesh->TriangleCount(), 0);
        EXPECT_EQ(f.mesh->Colors().size(), f.mesh->Positions().size());
        std::set<std::tuple<float, float, float>> colours;
        // Colours become tuples because a set needs an ordering. Alpha is left out, so parts that
        // differ only in transparency count as one colour.
        for (const Platform::Color& c : f.mesh->Colors()) colours.insert({c.r, c.g, c.b});
        EXPECT_GE(colours.size(), 3u) << "made of differently coloured parts";
        EXPECT_NEAR(f.mesh->GetBounds().min.y, f.feet, 0.01f);
    }
}

}  // namespace
}  // namespace Content
