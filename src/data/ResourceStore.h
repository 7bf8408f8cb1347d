#pragma once
// The resources folder: assets that can be loaded by path and kind at run time, released, and
// swept when unused. A picture (Texture2D) also loads as a Sprite derived from it.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "data/AssetType.h"

namespace Core {

struct LoadedAsset {
    std::string name;
    AssetType type = AssetType::None;
    std::string path;
    std::shared_ptr<LoadedAsset> source;  // the picture a sprite was made from
};

class ResourceStore {
public:
    static ResourceStore& Current();

    // Declares what the folder holds at `path`.
    void Add(std::string path, AssetType type, std::string name);
    void Clear();

    // None when the folder holds no such asset.
    std::shared_ptr<LoadedAsset> Load(std::string_view path, AssetType type);
    void Release(const std::shared_ptr<LoadedAsset>& asset);
    void UnloadUnusedAssets() { ++_sweeps; }

    int LoadedCount() const { return static_cast<int>(_loaded.size()); }
    bool IsLoaded(std::string_view path, AssetType type) const;
    int SweepCount() const { return _sweeps; }

private:
    using Key = std::pair<std::string, AssetType>;
    std::map<Key, std::string> _available;  // names by (path, kind)
    std::map<Key, std::shared_ptr<LoadedAsset>> _loaded;
    int _sweeps = 0;
};

}  // namespace Core
