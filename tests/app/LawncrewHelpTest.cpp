// The lawncrew program's command line from outside: --help lists what the README promises, and a
// bad command line is one line on standard error and exit code 2.
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "platform/storage/Files.h"
#include "support/OptionNames.h"
#include "support/RunProgram.h"

namespace {

TEST(LawncrewHelp, ListsEveryOptionOfTheReadme) {
    const std::optional<std::string> readme = Platform::Files::ReadText(LC_README);
    ASSERT_TRUE(readme) << LC_README;
    const std::vector<std::string> documented = Testing::OptionNames(Testing::FencedBlockAfter(*readme, "## Command line"));
    ASSERT_GE(documented.size(), 15u) << "the README's command-line block was not found";

    const Platform::Testing::ProgramRun help = Platform::Testing::RunProgram(std::string(LAWNCREW_EXE) + " --help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out, LawnCrew::HelpText());
    for (const std::string& option : documented) EXPECT_TRUE(Testing::ListsOption(help.out, option)) << option;
}

TEST(LawncrewHelp, ABadCommandLineIsOneLineAndExitCodeTwo) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frames x", "lawncrew: --frames: \"x\" is not a frame count (0 to 1000000000)\n"},
        {"--frames", "lawncrew: --frames needs a value\n"},
        {"--nope", "lawncrew: unknown option \"--nope\" (see --help)\n"},
        {"--headless=1", "lawncrew: --headless takes no value\n"},
        {"--start-level 2 --release", "lawncrew: --start-level is for development builds, not with --release\n"},
        // Past the authored levels: refused before anything loads.
        {"--headless --start-level 11 --frames 1 --offline --data-dir /nonexistent/never-made",
         "lawncrew: --start-level: 11 is past the last level (10)\n"},
        {"--event-endpoint ftp://127.0.0.1/ev",
         "lawncrew: --event-endpoint: \"ftp://127.0.0.1/ev\" is not a usable endpoint (must start with https:// (or "
         "http:// to this machine))\n"},
    };
    for (const auto& [args, line] : cases) {
        // Standard error into the pipe, standard output away.
        const Platform::Testing::ProgramRun run =
            Platform::Testing::RunProgram(std::string(LAWNCREW_EXE) + " " + args + " 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(run.out, line) << args;
    }
}

}  // namespace
