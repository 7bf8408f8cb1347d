#include "publishing/config/PublishingConfig.h"

#include <optional>

#include "publishing/config/PELEventConfigConst.h"
#include "publishing/config/PelPublishingConfigFile.h"
#include "utils/AssetsDirectory.h"

namespace ScriptsCore::Tools {
namespace {

using ProtoConfiguration::PELEventConfigConst;

std::optional<std::filesystem::path>& ResourcesOverride() {
    static std::optional<std::filesystem::path> dir;
    return dir;
}

}  // namespace

PelPublishingConfig& PublishingConfig::ConfigObject() {
    if (!_configObject)
        _configObject = std::make_shared<PelPublishingConfig>(
            PelPublishingConfigFile::Load(AssetPath(PELEventConfigConst::PELEventSettingsAssetName)));
    if (!_configObject->HasProperties()) _configObject->InitProperties();
    return *_configObject;
}

std::filesystem::path PublishingConfig::ResourcesDirectory() {
    if (ResourcesOverride()) return *ResourcesOverride();
    return Core::AssetsDirectory::Current();
}

void PublishingConfig::SetResourcesDirectory(std::filesystem::path directory) {
    if (directory.empty())
        ResourcesOverride().reset();
    else
        ResourcesOverride() = std::move(directory);
}

std::filesystem::path PublishingConfig::AssetPath(std::string_view assetName) {
    return ResourcesDirectory() / PELEventConfigConst::PELEventSettingsPath / (std::string(assetName) + ".json");
}

}  // namespace ScriptsCore::Tools
