/*
 * Finds, loads and keeps the publishing configuration, handing out the same object on each call
 * until another is set.
 */
#include "publishing/config/PublishingConfig.h"

#include "publishing/config/PELEventConfigConst.h"
#include "publishing/config/PelPublishingConfigFile.h"
#include "utils/AssetsDirectory.h"

namespace ScriptsCore::Tools {
namespace {

using ProtoConfiguration::PELEventConfigConst;

}  // namespace

PelPublishingConfig& PublishingConfig::ConfigObject() {
    // If loading throws, the pointer stays null and the next call tries again.
    if (!_configObject)
        _configObject = std::make_shared<PelPublishingConfig>(
            PelPublishingConfigFile::Load(AssetPath(PELEventConfigConst::PELEventSettingsAssetName)));
    // Covers a configuration passed to SetConfigObject without an index as well as one just
    // loaded.
    if (!_configObject->HasProperties()) _configObject->InitProperties();
    return *_configObject;
}

std::filesystem::path PublishingConfig::ResourcesDirectory() const { return Core::AssetsDirectory::Resolve(_resourcesDirectory); }

std::filesystem::path PublishingConfig::AssetPath(const std::filesystem::path& resources, std::string_view assetName) {
    return resources / PELEventConfigConst::PELEventSettingsPath / (std::string(assetName) + ".json");
}

}  // namespace ScriptsCore::Tools
