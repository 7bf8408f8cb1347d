#pragma once
// The small settings asset that names the build target. Nothing reads it while the game runs.
#include <string_view>

namespace PEL::Core::Settings {

enum class BuildTarget { Pel = 0, Prototype = 1 };

class CoreSettings {
public:
    BuildTarget CurrentBuildTarget = BuildTarget::Pel;

    // {"CurrentBuildTarget": "Pel"}; a problem is a std::runtime_error ("<file>: <field>: <problem>").
    static CoreSettings Parse(std::string_view text, std::string_view fileName);
    static std::string_view ToString(BuildTarget target);
};

}  // namespace PEL::Core::Settings
