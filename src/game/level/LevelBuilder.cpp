/*
 * Wraps a level description in a template whose recipe creates the object tree. BuildLevel adds
 * the piece groups, the ladders, the sell zone and the markers in turn, and the optional decorator
 * runs after it. Objects are placed by local position under their parent, so the whole level
 * follows its root.
 */
#include "game/level/LevelBuilder.h"

#include "game/level/LevelNames.h"
#include "platform/navigation/NavLink.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"

namespace CustomGame {

using Platform::SceneObject;
using Platform::Vec3;

namespace {

// Narrow enough that the blades under her stay within a cutter's reach of the mesh around her.
constexpr Vec3 kSellerSize{0.5f, 1.6f, 0.5f};

SceneObject& Child(std::string_view name, SceneObject& parent, Vec3 localPosition = {}) {
    SceneObject& o = SceneObject::Create(std::string(name), &parent.Tf());
    o.Tf().SetLocalPosition(localPosition);
    return o;
}

void BuildPieces(SceneObject& root, const std::vector<LevelPiece>& pieces, PieceKind kind) {
    // A kind without pieces gets no group object, so a lookup by GroupName can come back with
    // nothing.
    if (pieces.empty()) return;
    SceneObject& group = Child(LevelBuilder::GroupName(kind), root);
    for (const LevelPiece& p : pieces) {
        SceneObject& o = Child(LevelBuilder::PieceName(p), group, p.center);
        o.Tf().SetLocalEulerAngles(p.rotation);
        // A layer name that is not known gives a negative index, and the object then keeps the
        // layer it was created with.
        if (const int layer = Platform::Layers::NameToLayer(p.layer); layer >= 0) o.SetLayer(layer);
        if (!p.tag.empty()) o.SetTag(p.tag);
        // The turn is already on the object, so the box takes the edge lengths from before
        // rotation.
        o.AddComponent<Platform::BoxCollider>(p.size);
    }
}

void BuildLadders(SceneObject& root, const std::vector<LevelLadder>& ladders) {
    if (ladders.empty()) return;
    SceneObject& group = Child(LevelNames::kLadders, root);
    for (size_t i = 0; i < ladders.size(); ++i) {
        // The ladder object stays at its group's origin, so the end markers below it can take the
        // level coordinates unchanged.
        SceneObject& o = Child(LevelBuilder::LadderName(i), group);
        Child(LevelNames::kLadderTop, o, ladders[i].top);
        Child(LevelNames::kLadderBottom, o, ladders[i].bottom);
        auto& link = o.AddComponent<Platform::NavLink>();
        link.SetStartPoint(ladders[i].bottom);
        link.SetEndPoint(ladders[i].top);
        link.SetBidirectional(true);
    }
}

void BuildLevel(SceneObject& root, const LevelDescription& level) {
    BuildPieces(root, level.ground, PieceKind::Ground);
    BuildPieces(root, level.ramps, PieceKind::Ramp);
    BuildPieces(root, level.masks, PieceKind::Mask);
    BuildPieces(root, level.stairs, PieceKind::Stairs);
    BuildPieces(root, level.walls, PieceKind::Wall);
    BuildLadders(root, level.ladders);
    const LevelSellZone& zone = level.sellZone;
    SceneObject& sellZone = Child(LevelNames::kSellZone, root, zone.center);
    // Positions in the description are in level space, while a child is placed relative to the
    // zone. With the centre at (4, 0, 2), a spawn point at (5, 0, 4) becomes (1, 0, 2).
    Child(LevelNames::kSpawnPoint, sellZone, zone.spawnPoint - zone.center);
    // The seller stands in the way like a wall does: the walkable mesh goes round her, so a mower
    // stops at her instead of driving through.
    SceneObject& seller = Child(LevelNames::kGirl, sellZone, zone.seller - zone.center);
    // Lifts the box by half its height, 0.8, so it spans 0 to 1.6 above the seller's point instead
    // of sinking halfway into the ground.
    SceneObject& body = Child(LevelNames::kSellerBody, seller, {0, kSellerSize.y * 0.5f, 0});
    if (const int layer = Platform::Layers::NameToLayer(LevelNames::kLayerLevel); layer >= 0) body.SetLayer(layer);
    body.AddComponent<Platform::BoxCollider>(kSellerSize);
    if (const auto& spawn = level.firstCharacterOverrideSpawn) Child(LevelNames::kFirstCharacterOverrideSpawn, root, *spawn);
    Child(LevelNames::kBoatContainer, root, level.boat);
    Child(LevelNames::kGrassHolder, root);
}

}  // namespace

std::string LevelBuilder::GroupName(PieceKind kind) {
    switch (kind) {
        case PieceKind::Ground: return "Ground";
        case PieceKind::Ramp: return "Ramps";
        case PieceKind::Mask: return "Masks";
        case PieceKind::Stairs: return "Stairs";
        case PieceKind::Wall: return "Walls";
    }
    return "Pieces";
}

std::string LevelBuilder::LadderName(size_t index) { return "Ladder " + std::to_string(index); }

// The index counts within one kind's list, so "Ramp 0" and "Wall 0" can both exist; the kind is
// what keeps the names apart.
std::string LevelBuilder::PieceName(const LevelPiece& piece) {
    const char* base = "Piece";
    switch (piece.kind) {
        case PieceKind::Ground: base = "Ground"; break;
        case PieceKind::Ramp: base = "Ramp"; break;
        case PieceKind::Mask: base = "Mask"; break;
        case PieceKind::Stairs: base = "Stairs"; break;
        case PieceKind::Wall: base = "Wall"; break;
    }
    return std::string(base) + " " + std::to_string(piece.index);
}

Platform::Template LevelBuilder::Build(LevelDescription level, Decorate decorate) {
    // The recipe holds this pointer, so the description lives as long as the recipe does and its
    // copies share it. Being const, it cannot be changed by one build for the next.
    auto shared = std::make_shared<const LevelDescription>(std::move(level));
    std::string name = shared->name;
    return Platform::Template(std::move(name), [shared, decorate = std::move(decorate)](SceneObject& root) {
        BuildLevel(root, *shared);
        if (decorate) decorate(root, *shared);
    });
}

}  // namespace CustomGame
