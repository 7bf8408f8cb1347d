/*
 * Checks how the data folder is chosen: an explicit override comes first, then an absolute
 * XDG_DATA_HOME, then a folder under HOME, and the chosen folder exists once Resolve returns. The
 * table test runs Resolve once for each state of XDG_DATA_HOME, with HOME pointing at a temporary
 * folder.
 */
#include "platform/storage/DataDirectory.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

namespace Platform {
namespace {

using Testing::ScopedEnv;
using Testing::TempFolder;

TEST(DataDirectory, OverrideWinsAndIsCreated) {
    TempFolder dir;
    // Gives the override a usable rival that it has to beat.
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").string());
    const auto wanted = dir / "custom" / "deep";
    EXPECT_EQ(DataDirectory::Resolve(wanted.string()), wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

enum class Xdg { InTempFolder, Unset, Empty, Relative };

struct EnvCase {
    const char* name;
    Xdg xdg;
    std::string expected;  // relative to the temp folder, which is also $HOME
};

// Turns a case into a value for ScopedEnv: nullopt unsets the variable, while an empty string
// leaves it set but empty. The absolute path can only be made here, as the temp folder does not
// exist yet when the table is built.
std::optional<std::string> XdgValue(Xdg xdg, const TempFolder& dir) {
    switch (xdg) {
        case Xdg::InTempFolder: return (dir / "xdg").string();
        case Xdg::Unset: return std::nullopt;
        case Xdg::Empty: return "";
        case Xdg::Relative: return "relative/dir";
    }
    return std::nullopt;
}

class DataDirectoryEnvTest : public ::testing::TestWithParam<EnvCase> {};

TEST_P(DataDirectoryEnvTest, FollowsTheEnvironment) {
    const EnvCase& c = GetParam();
    TempFolder dir;
    ScopedEnv xdg("XDG_DATA_HOME", XdgValue(c.xdg, dir));
    // Declared after dir, so HOME is restored before the folder is removed.
    ScopedEnv home("HOME", dir.Path().string());

    // An empty override counts as none, so the environment decides.
    const auto resolved = DataDirectory::Resolve("");
    EXPECT_EQ(resolved, dir / c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(resolved));
}

INSTANTIATE_TEST_SUITE_P(DataDirectory, DataDirectoryEnvTest,
                         ::testing::Values(EnvCase{"XdgDataHome", Xdg::InTempFolder, "xdg/lawncrew"},
                                           EnvCase{"NoXdgUsesHome", Xdg::Unset, ".local/share/lawncrew"},
                                           EnvCase{"EmptyXdgUsesHome", Xdg::Empty, ".local/share/lawncrew"},
                                           EnvCase{"RelativeXdgIsIgnored", Xdg::Relative, ".local/share/lawncrew"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Platform
