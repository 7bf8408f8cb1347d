/*
 * Turns the arguments into an exit code: 2 with a line on stderr for a bad command line, 0 after
 * printing the help, otherwise whatever RunApp returns.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    LawnCrew::ParseResult parsed = LawnCrew::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "lawncrew: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(LawnCrew::HelpText().c_str(), stdout);
        return 0;
    }
    return LawnCrew::RunApp(parsed.options);
}
