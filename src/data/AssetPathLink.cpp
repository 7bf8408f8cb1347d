/*
 * Resolves an authored link to a resource and keeps the loaded asset for later calls. Load and
 * Unload both go through checkLoadType, which logs the first broken rule together with the link's
 * full text. Loading hands out the cached object while there is one, and unloading gives it back
 * to the ResourceStore and empties the cache.
 */
#include "data/AssetPathLink.h"

#include "platform/log/Log.h"
#include "utils/TextOf.h"

namespace Core {

// Takes only the name from the given asset and does not hold on to it.
void AssetPathLink::SetAsResource(const std::string& pathResource_, const LoadedAsset& objectLink, AssetType typeAsset_) {
    isInOneScene = false;
    hasObject = true;
    nameObject = objectLink.name;
    typeAsset = typeAsset_;
    pathResources = pathResource_;
    pathGlobal.clear();
}

void AssetPathLink::Clone(const AssetPathLink& otherLink) {
    isInOneScene = otherLink.isInOneScene;
    hasObject = otherLink.hasObject;
    nameObject = otherLink.nameObject;
    typeAsset = otherLink.typeAsset;
    pathResources = otherLink.pathResources;
    pathGlobal = otherLink.pathGlobal;
    nbReferences = otherLink.nbReferences;
}

// A generic check skips the type comparison. Otherwise a Texture2D link passes for Sprite, but a
// Sprite link asked for Texture2D fails.
bool AssetPathLink::checkLoadType(AssetType typeToCheck, bool isGenericCheck) const {
    auto fail = [this](const std::string& what) {
        Platform::Log::Error(what + ToString());
        return false;
    };
    if (!hasObject) return fail("[AssetPathLink] checkLoadType doesn't have object, ");
    if (nameObject.empty()) return fail("[AssetPathLink] checkLoadType obj is null!, ");
    // A picture can always be loaded as a sprite.
    if (!isGenericCheck && typeToCheck != AssetType::Sprite && typeToCheck != typeAsset)
        return fail("[AssetPathLink] checkLoadType types do not match! typeToCheck: " + EnumName(typeToCheck) +
                    " real type: " + EnumName(typeAsset) + ", ");
    if (pathResources.empty()) return fail("[AssetPathLink] checkLoadType Resource Load but no pathResources,");
    if (isInOneScene) return fail("[AssetPathLink] checkLoadType Resource Load but isInOneScene is true, ");
    return true;
}

// Once something is loaded, the type asked for is no longer looked at. The count rises on each
// successful call; a failed one leaves both cache and count unchanged.
std::shared_ptr<LoadedAsset> AssetPathLink::Load(AssetType typeToLoad) {
    if (objCreated) {
        ++nbReferences;
        return objCreated;
    }
    if (!checkLoadType(typeToLoad, false)) return nullptr;
    std::shared_ptr<LoadedAsset> asset = ResourceStore::Current().Load(pathResources, typeToLoad);
    if (!asset) return nullptr;
    objCreated = asset;
    objCreatedSource = asset->source;
    ++nbReferences;
    return objCreated;
}

// Counts only the call that loads: three calls in a row leave the count at 1, where three of
// LoadSprite give 3. An empty link gives null without logging an error.
std::shared_ptr<LoadedAsset> AssetPathLink::Sprite() {
    if (!hasObject) return nullptr;
    if (objCreated) return objCreated;
    return LoadSprite();
}

bool AssetPathLink::Unload(AssetType typeToUnload, bool doUnloadUnusedAssets, bool isGenericUnload) {
    --nbReferences;
    if (!checkLoadType(typeToUnload, isGenericUnload)) return false;
    if (!objCreated) {
        Platform::Log::Error("[AssetPathLink] Unload but objCreated is null ! " + ToString());
        return false;
    }
    ResourceStore& store = ResourceStore::Current();
    store.Release(objCreatedSource ? objCreatedSource : objCreated);
    // Both pointers are dropped before the sweep below, so this link no longer holds the asset
    // when unused ones are looked for.
    objCreated.reset();
    objCreatedSource.reset();
    if (doUnloadUnusedAssets) store.UnloadUnusedAssets();
    return true;
}

// A wholly blank link is valid, but one with a leftover name or path and no object fails.
bool AssetPathLink::CheckIntegrity() const {
    if (!hasObject && nameObject.empty() && pathResources.empty() && pathGlobal.empty()) return true;
    return checkLoadType(typeAsset, true);
}

std::string AssetPathLink::ToString() const {
    return "[AssetPathLink] nameObject: " + nameObject + " (" + EnumName(typeAsset) +
           ") isInOneScene: " + BoolText(isInOneScene) + " pathResources: " + pathResources + " pathGlobal: " + pathGlobal +
           " objCreated: " + (objCreated ? "YES" : "NO") + " hasObject: " + BoolText(hasObject);
}

}  // namespace Core
