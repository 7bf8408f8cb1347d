#include "utils/GameObjTool.h"

#include "utils/ICoreGame.h"
#include "platform/physics/Collider.h"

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
    objToAnchor.SetParent(root ? &root->Tf() : nullptr, false);
}

bool GameObjTool::IsWithinNPC(const Platform::Transform& tsf, bool checkMyself) {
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

int GameObjTool::GetNbChildren(const Platform::Transform& tsf) { return static_cast<int>(Tools::GetAllChildren(tsf).size()); }

Platform::Vec3 GameObjTool::GravityCenter(Platform::Transform& obj) {
    std::vector<Platform::Transform*> all = GetAllChildren(obj);
    Platform::Vec3 sum{};
    for (Platform::Transform* t : all) sum += t->Position();
    return sum / static_cast<float>(all.size());
}

}  // namespace Core
