/*
 * Walks the parent and child links of scene transforms to name, re-parent, classify, flag and
 * measure objects. Upward questions follow Parent() until it runs out; downward work goes through
 * GetAllChildren, which puts the object itself ahead of its descendants. The two geometry
 * functions first pass an object through MeshShown, then use the renderer's mesh-to-world matrix
 * to give results in world space. No state is kept between calls; only the anchoring fallback
 * looks outside its arguments, at the running core game.
 */
#include "utils/GameObjTool.h"

#include "platform/graphics/MeshRenderer.h"
#include "platform/math/VecText.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "utils/ICoreGame.h"

namespace Core {

namespace {
constexpr int kLayerNpc = 14;
}

std::string GameObjTool::ParentFullName(const Platform::Transform& transform) {
    std::string out = transform.Object().Name();
    for (const Platform::Transform* t = transform.Parent(); t; t = t->Parent()) out += "/" + t->Object().Name();
    return out;
}

std::string GameObjTool::ColliderFullName(const Platform::Collider& collider) {
    return ParentFullName(collider.Tf()) + " [" + collider.TypeName() + "]";
}

void GameObjTool::AnchorRectTrsfmToCanvas(Platform::Transform& objToAnchor, Platform::Transform* tsfmChildOfCanvas) {
    if (tsfmChildOfCanvas) {
        objToAnchor.SetParent(tsfmChildOfCanvas, true);
        return;
    }
    ICoreGame* game = ICoreGame::Instance();
    Platform::SceneObject* root = game ? game->SpecialEffectsRoot() : nullptr;
    // Without a running game or an effects root, a null parent is passed, so the object leaves its
    // present parent either way.
    objToAnchor.SetParent(root ? &root->Tf() : nullptr, false);
}

bool GameObjTool::IsWithinNPC(const Platform::Transform& tsf, bool checkMyself) {
    // For a chain Root/Npc/Hand with only Npc on the layer, Hand answers true. Npc with
    // checkMyself false goes straight to Root, which has no parent and is skipped, so the answer
    // is false.
    for (const Platform::Transform* t = checkMyself ? &tsf : tsf.Parent(); t; t = t->Parent())
        if (t->Parent() && t->Object().Layer() == kLayerNpc) return true;
    return false;
}

bool GameObjTool::IsChildOf(const Platform::Transform& objToCheck, const Platform::Transform& objParentMaybe) {
    return objToCheck.IsChildOf(objParentMaybe);
}

std::vector<Platform::Transform*> GameObjTool::GetAllChildren(Platform::Transform& tsf) {
    std::vector<Platform::Transform*> out{&tsf};
    std::vector<Platform::Transform*> below = Tools::GetAllChildren(tsf);
    out.insert(out.end(), below.begin(), below.end());
    return out;
}

// Counts descendants at every depth from the Tools list, which lacks the object itself: a leaf
// gives 0, where this class's GetAllChildren would return one entry.
int GameObjTool::GetNbChildren(const Platform::Transform& tsf) { return static_cast<int>(Tools::GetAllChildren(tsf).size()); }

void GameObjTool::SetStaticRecursively(Platform::Transform& tsf, bool isStatic) {
    for (Platform::Transform* t : GetAllChildren(tsf)) t->Object().SetStatic(isStatic);
}

namespace {

// A non-null result means the mesh exists and has vertices, so callers use GetMesh() and the first
// vertex without testing again.
const Platform::MeshRenderer* MeshShown(const Platform::Transform& t) {
    const auto* r = t.Object().Get<Platform::MeshRenderer>();
    return r && r->GetMesh() && r->GetMesh()->VertexCount() > 0 ? r : nullptr;
}

}  // namespace

Platform::Vec3 GameObjTool::NearestVertexTo(const Platform::Transform& obj, Platform::Vec3 point) {
    const Platform::MeshRenderer* r = MeshShown(obj);
    if (!r) return {};
    const Platform::Mat4 toWorld = r->MeshToWorld();
    // Bringing the point into mesh space once saves transforming each vertex; only the winner is
    // converted back.
    const Platform::Vec3 local = toWorld.Inverse().MultiplyPoint3x4(point);
    const auto& vertices = r->GetMesh()->Positions();
    Platform::Vec3 nearest = vertices.front();
    for (const Platform::Vec3& v : vertices)
        if ((v - local).SqrLength() < (nearest - local).SqrLength()) nearest = v;
    return toWorld.MultiplyPoint3x4(nearest);
}

// Each vertex weighs the same, whatever mesh it belongs to: three vertices at x = 0 and one at x =
// 4 average to x = 1. Without useMesh, each transform counts once.
Platform::Vec3 GameObjTool::GravityCenter(Platform::Transform& obj, bool useMesh) {
    std::vector<Platform::Transform*> all = GetAllChildren(obj);
    Platform::Vec3 sum{};
    size_t count = 0;
    for (Platform::Transform* t : all) {
        if (!useMesh) {
            sum += t->Position();
            ++count;
            continue;
        }
        const Platform::MeshRenderer* r = MeshShown(*t);
        if (!r) continue;
        const Platform::Mat4 toWorld = r->MeshToWorld();
        for (const Platform::Vec3& v : r->GetMesh()->Positions()) sum += toWorld.MultiplyPoint3x4(v);
        count += r->GetMesh()->Positions().size();
    }
    // The count stays 0 when useMesh finds no vertices, and the test avoids dividing by it.
    return count > 0 ? sum / static_cast<float>(count) : Platform::Vec3{};
}

std::string GameObjTool::CharacterControllerFullInfos(const Platform::CharacterController& controller) {
    const auto line = [](const char* name, const std::string& value) { return std::string(name) + ": " + value + "\n"; };
    return line("path", Tools::GetPath(controller.Object())) + line("center", Platform::ToString(controller.Center())) +
           line("height", FloatText(controller.Height())) + line("radius", FloatText(controller.Radius())) +
           line("slopeLimit", FloatText(controller.SlopeLimit())) + line("stepOffset", FloatText(controller.StepOffset())) +
           line("skinWidth", FloatText(controller.SkinWidth())) +
           line("minMoveDistance", FloatText(controller.MinMoveDistance())) +
           line("isGrounded", BoolText(controller.IsGrounded())) + line("velocity", Platform::ToString(controller.Velocity())) +
           line("collisionFlags", Platform::ToString(controller.GetCollisionFlags()));
}

}  // namespace Core
