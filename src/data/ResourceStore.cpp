/*
 * Answers asset requests by path and kind, sharing the record of an asset already loaded. Add
 * declares an asset, Load creates its record on the first request, and Release or Clear drops the
 * store's reference. Callers' shared pointers keep their records alive after that.
 */
#include "data/ResourceStore.h"

namespace Core {

ResourceStore& ResourceStore::Current() {
    static ResourceStore store;
    return store;
}

void ResourceStore::Add(std::string path, AssetType type, std::string name) {
    _available[{std::move(path), type}] = std::move(name);
}

void ResourceStore::Clear() {
    _available.clear();
    _loaded.clear();
    _sweeps = 0;
}

std::shared_ptr<LoadedAsset> ResourceStore::Load(std::string_view path, AssetType type) {
    const Key key{std::string(path), type};
    if (auto it = _loaded.find(key); it != _loaded.end()) return it->second;
    if (auto it = _available.find(key); it != _available.end()) {
        auto asset = std::make_shared<LoadedAsset>(LoadedAsset{it->second, type, key.first, nullptr});
        _loaded[key] = asset;
        return asset;
    }
    // A derived sprite is made anew on each call and not kept in _loaded, though its picture is;
    // asking for Texture2D ends the recursion after one level.
    if (type == AssetType::Sprite) {
        if (auto picture = Load(path, AssetType::Texture2D))
            return std::make_shared<LoadedAsset>(LoadedAsset{picture->name, AssetType::Sprite, key.first, picture});
    }
    return nullptr;
}

void ResourceStore::Release(const std::shared_ptr<LoadedAsset>& asset) {
    if (!asset) return;
    _loaded.erase({asset->path, asset->type});
}

bool ResourceStore::IsLoaded(std::string_view path, AssetType type) const {
    return _loaded.count({std::string(path), type}) != 0;
}

}  // namespace Core
