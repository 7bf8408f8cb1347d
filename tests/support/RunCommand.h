#pragma once
// Runs a shell command (one of our programs) and collects its standard output and exit code.
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>

namespace Testing {

struct CommandRun {
    int exitCode = -1;  // -1 when the program could not start or did not exit normally
    std::string out;
};

inline CommandRun RunCommand(const std::string& command) {
    CommandRun r;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe.get())) r.out.append(buf, n);
    const int status = pclose(pipe.release());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace Testing
