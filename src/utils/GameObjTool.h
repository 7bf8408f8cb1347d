#pragma once
// Scene-hierarchy helpers for the framework and its developer tools.
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "utils/TextOf.h"
#include "utils/Tools.h"

namespace Platform {
class CharacterController;
}

namespace Core {

class GameObjTool {
public:
    // The names from the object up to the root, joined by "/": "Obj/Root".
    static std::string ParentFullName(const Platform::Transform& transform);
    // ParentFullName + " [" + the collider's type name + "]".
    static std::string ColliderFullName(const Platform::Collider& collider);
    // Attaches the object under `tsfmChildOfCanvas` keeping its world position; without that
    // transform, under the data registry's root of special effects, not keeping it.
    static void AnchorRectTrsfmToCanvas(Platform::Transform& objToAnchor, Platform::Transform* tsfmChildOfCanvas);

    // True when an ancestor (or the object itself when asked) carries a T; a root is never tested.
    template <class T>
    static bool IsWithin(const Platform::Transform& tsf, bool checkMyself) {
        for (const Platform::Transform* t = checkMyself ? &tsf : tsf.Parent(); t; t = t->Parent())
            if (t->Parent() && t->Object().Get<T>()) return true;
        return false;
    }
    // The same test on the object layer 14.
    static bool IsWithinNPC(const Platform::Transform& tsf, bool checkMyself);
    static bool IsChildOf(const Platform::Transform& objToCheck, const Platform::Transform& objParentMaybe);

    // The T on the object or its nearest ancestor; none (and an error line) when there is none.
    template <class T>
    static T* getParentWithType(const Platform::Transform& tsf) {
        for (const Platform::Transform* t = &tsf; t; t = t->Parent())
            if (T* found = t->Object().Get<T>()) return found;
        Platform::Log::Error("[GameObjTool] getParentWithType, tsf: " + Tools::GetPath(tsf) +
                             " could not find type: " + TypeNameOf(typeid(T)));
        return nullptr;
    }

    // The object itself and all its descendants, depth first.
    static std::vector<Platform::Transform*> GetAllChildren(Platform::Transform& tsf);
    static int GetNbChildren(const Platform::Transform& tsf);

    template <class T>
    static void checkComponentIntegrity(const Platform::Transform& tsf) {
        if (tsf.Object().GetAll<T>().size() > 1)
            Platform::Log::Error("[GameObjTool] ERROR Found more than one " + TypeNameOf(typeid(T)) +
                                 " on: " + tsf.Object().Name());
    }

    // Marks the object and all its descendants static or not.
    static void SetStaticRecursively(Platform::Transform& tsf, bool isStatic);

    // A new component of the original's type on `destination`, holding a copy of every field.
    template <class T>
    static T& CopyComponent(const T& original, Platform::SceneObject& destination) {
        return destination.AddComponentCopy(original);
    }

    // World position of the vertex of the object's mesh nearest to `point` (compared in the
    // mesh's own space); the zero vector when the object shows no mesh.
    static Platform::Vec3 NearestVertexTo(const Platform::Transform& obj, Platform::Vec3 point);

    // Mean of the world positions of the object and its descendants; with useMesh, the mean of
    // the world positions of their meshes' vertices (the zero vector when none shows a mesh).
    static Platform::Vec3 GravityCenter(Platform::Transform& obj, bool useMesh = false);

    // The controller's object path, then its settings and the state of its last move, one
    // "name: value" line each.
    static std::string CharacterControllerFullInfos(const Platform::CharacterController& controller);
};

}  // namespace Core
