#pragma once
// The scene component that hands out the publishing configuration. Unless one was given to it,
// it loads the asset named "PELEventSettingsPrototype" from the resources on first use, and
// indexes it once.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "publishing/config/PelPublishingConfig.h"

namespace ScriptsCore::Tools {

class PublishingConfig : public Platform::Component {
public:
    // Fails (std::runtime_error naming the file and the field) when the asset is missing or bad.
    PelPublishingConfig& ConfigObject();
    const std::string& GetSetting(PelPublishingConfig::PropertiesEnum property) { return ConfigObject().GetSetting(property); }
    // As if set on the scene object: no asset is loaded then.
    void SetConfigObject(std::shared_ptr<PelPublishingConfig> config) { _configObject = std::move(config); }

    // The folder the packaged resources are read from: the one the scene authoring set (the
    // launch's assets folder), else the default assets lookup ($LC_ASSETS, next to the
    // executable, the source tree).
    std::filesystem::path ResourcesDirectory() const;
    // An empty path goes back to the default.
    void SetResourcesDirectory(std::filesystem::path directory) { _resourcesDirectory = std::move(directory); }
    // Where the asset of that name is: <resources>/publishing/<name>.json.
    std::filesystem::path AssetPath(std::string_view assetName) const { return AssetPath(ResourcesDirectory(), assetName); }
    static std::filesystem::path AssetPath(const std::filesystem::path& resources, std::string_view assetName);

private:
    std::shared_ptr<PelPublishingConfig> _configObject;
    std::filesystem::path _resourcesDirectory;
};

}  // namespace ScriptsCore::Tools
