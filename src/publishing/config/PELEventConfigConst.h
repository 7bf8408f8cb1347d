#pragma once
// The names of the publishing configuration asset.
#include <string_view>

namespace ScriptsCore::Tools::ProtoConfiguration {

struct PELEventConfigConst {
    static constexpr std::string_view PELEventSettingsAssetName = "PELEventSettingsPrototype";
    static constexpr std::string_view PELProtoSettingsName = "PELProtoSettings";
    static constexpr std::string_view PELEventSettingsAssetExtension = ".asset";
    static constexpr std::string_view PELEventSettingsAssetFullName = "PELEventSettingsPrototype.asset";
    static constexpr std::string_view PELProtoSettingsAssetFullName = "PELProtoSettings.asset";
    // Where the asset is authored, under the resources folder; only the tools use it.
    static constexpr std::string_view PELEventSettingsPath = "publishing";
};

}  // namespace ScriptsCore::Tools::ProtoConfiguration
