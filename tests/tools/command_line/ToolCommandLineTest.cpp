// The tools' command lines from outside: each --help lists the tool's options (and those the README
// names for it), and a bad command line is one line on standard error and exit code 2.
#include <gtest/gtest.h>

#include "platform/storage/Files.h"
#include "support/OptionNames.h"
#include "support/RunProgram.h"

namespace {

struct Tool {
    const char* exe;
    const char* readmeMention;  // where the README speaks of the tool's command line
    std::vector<std::string> options;
    std::pair<const char*, const char*> badArgsAndLine;
};

const Tool kTools[] = {
    {LC_EVENT_SINK_EXE,
     "tools/event_sink/event-sink",
     {"--port", "--path", "--status", "--out", "--quiet", "--help"},
     {"--port 70000", "event-sink: --port: \"70000\" is not a port (0 to 65535)\n"}},
    {LC_LEVEL_CHECKER_EXE,
     "`level-checker [folder]`",
     {"--seed", "--no-walk", "--help"},
     {"--seed x", "level-checker: --seed: \"x\" is not an unsigned integer\n"}},
    {LC_RENDER_DEMO_EXE,
     nullptr,
     {"--frames", "--width", "--height", "--hidden", "--screenshot", "--help"},
     {"--frames 0", "render_demo: --frames: \"0\" is not a whole number from 1 to 100000\n"}},
    {LC_SOUND_SYNTH_EXE, nullptr, {"--help"}, {"--loud", "sound_synth: unknown option \"--loud\" (see --help)\n"}},
};

TEST(ToolCommandLine, HelpListsEveryOption) {
    const std::optional<std::string> readme = Platform::Files::ReadText(LC_README);
    ASSERT_TRUE(readme) << LC_README;
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.exe);
        std::vector<std::string> expected = tool.options;
        if (tool.readmeMention) {
            const std::string paragraph = Testing::ParagraphWith(*readme, tool.readmeMention);
            ASSERT_NE(paragraph, "") << "the README no longer mentions " << tool.readmeMention;
            for (const std::string& o : Testing::OptionNames(paragraph)) expected.push_back(o);
        }
        const Platform::Testing::ProgramRun help = Platform::Testing::RunProgram(std::string(tool.exe) + " --help");
        EXPECT_EQ(help.exitCode, 0);
        for (const std::string& option : expected) EXPECT_TRUE(Testing::ListsOption(help.out, option)) << option;
    }
}

TEST(ToolCommandLine, ABadCommandLineIsOneLineAndExitCodeTwo) {
    for (const Tool& tool : kTools) {
        const auto& [args, line] = tool.badArgsAndLine;
        // Standard error into the pipe, standard output away.
        const Platform::Testing::ProgramRun run =
            Platform::Testing::RunProgram(std::string(tool.exe) + " " + args + " 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2) << tool.exe;
        EXPECT_EQ(run.out, line) << tool.exe;
    }
}

}  // namespace
