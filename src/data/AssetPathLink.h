#pragma once
// An authored reference to an asset of the resources folder that is loaded only when needed,
// with a count of loads and an unload that releases it again.
#include <memory>
#include <string>

#include "data/AssetType.h"
#include "data/ResourceStore.h"

namespace Core {

class AssetPathLink {
public:
    bool isInOneScene = false;
    bool hasObject = false;
    std::string nameObject;
    AssetType typeAsset = AssetType::None;
    std::string pathResources;
    std::string pathGlobal;
    int nbReferences = 0;
    std::shared_ptr<LoadedAsset> objCreated;
    std::shared_ptr<LoadedAsset> objCreatedSource;

    const std::string& NameObject() const { return nameObject; }
    const std::string& PathResources() const { return pathResources; }
    const std::string& PathGlobal() const { return pathGlobal; }
    const std::string& Path() const { return isInOneScene ? pathGlobal : pathResources; }
    bool IsLoadable() const { return hasObject; }
    bool IsLoaded() const { return objCreated != nullptr; }

    void SetAsResource(const std::string& pathResource_, const LoadedAsset& objectLink, AssetType typeAsset_);
    // Every field but the loaded assets.
    void Clone(const AssetPathLink& otherLink);
    bool Equals(const AssetPathLink& other) const {
        return hasObject == other.hasObject && nameObject == other.nameObject && isInOneScene == other.isInOneScene &&
               typeAsset == other.typeAsset;
    }

    std::shared_ptr<LoadedAsset> Load(AssetType typeToLoad);
    std::shared_ptr<LoadedAsset> LoadMaterial() { return Load(AssetType::Material); }
    std::shared_ptr<LoadedAsset> LoadTexture2D() { return Load(AssetType::Texture2D); }
    std::shared_ptr<LoadedAsset> LoadAudioClip() { return Load(AssetType::Audioclip); }
    std::shared_ptr<LoadedAsset> LoadSprite() { return Load(AssetType::Sprite); }
    std::shared_ptr<LoadedAsset> Sprite();

    // Releases the asset whatever the count; false when the check fails or nothing is loaded.
    bool Unload(AssetType typeToUnload, bool doUnloadUnusedAssets, bool isGenericUnload);
    bool UnloadSprite(bool doUnloadUnusedAssets) { return Unload(AssetType::Sprite, doUnloadUnusedAssets, false); }
    bool UnloadTexture2D(bool doUnloadUnusedAssets) { return Unload(AssetType::Texture2D, doUnloadUnusedAssets, false); }

    bool CheckIntegrity() const;
    std::string ToString() const;
    std::string SmallInfo() const { return hasObject ? nameObject : "noObject"; }

private:
    bool checkLoadType(AssetType typeToCheck, bool isGenericCheck) const;
};

}  // namespace Core
