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
    const std::string& GetSetting(PelPublishingConfig::PropertiesEnum property) {
        return ConfigObject().GetSetting(property);
    }
    // As if set on the scene object: no asset is loaded then.
    void SetConfigObject(std::shared_ptr<PelPublishingConfig> config) { _configObject = std::move(config); }

    // The folder the packaged resources are read from: the one set, else the game's assets folder
    // (--assets, $LC_ASSETS, next to the executable, the source tree).
    static std::filesystem::path ResourcesDirectory();
    // An empty path goes back to the default.
    static void SetResourcesDirectory(std::filesystem::path directory);
    // Where the asset of that name is: <resources>/publishing/<name>.json.
    static std::filesystem::path AssetPath(std::string_view assetName);

private:
    std::shared_ptr<PelPublishingConfig> _configObject;
};

}  // namespace ScriptsCore::Tools
