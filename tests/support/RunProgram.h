#pragma once
// Runs a shell command (one of our programs) and collects its standard output and exit code.
#include <string>

namespace Platform::Testing {

struct ProgramRun {
    int exitCode = -1;  // -1 when the program could not start or did not exit normally
    std::string out;
};

ProgramRun RunProgram(const std::string& command);

}  // namespace Platform::Testing
