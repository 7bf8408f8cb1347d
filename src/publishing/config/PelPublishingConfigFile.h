#pragma once
// The publishing configuration asset as a JSON file:
//   {"IsRelease": false, "ListProperties": [{"Tooltip": "Proto Name", "Value": ""}, ...]}
// Everything is checked; a problem is an error (std::runtime_error) naming the file and the field.
// A list of another length or a tooltip out of its place is only a warning: the list is read by
// position, so the properties past its end cannot be read and misplaced ones read wrong.
#include <filesystem>
#include <string_view>

#include "publishing/config/PelPublishingConfig.h"

namespace ScriptsCore::Tools {

class PelPublishingConfigFile {
public:
    static PelPublishingConfig Load(const std::filesystem::path& file);
    static PelPublishingConfig Parse(std::string_view text, std::string_view fileName);
};

}  // namespace ScriptsCore::Tools
