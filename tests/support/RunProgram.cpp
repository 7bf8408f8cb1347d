/*
 * Reads a shell command's output to its end through a pipe, then takes the exit code from pclose.
 */
#include "support/RunProgram.h"

#include <sys/wait.h>

#include <cstdio>
#include <memory>

namespace Platform::Testing {

ProgramRun RunProgram(const std::string& command) {
    ProgramRun r;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return r;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, pipe.get())) r.out.append(buf, n);
    // release() gives up ownership first, so the stream is not closed twice.
    const int status = pclose(pipe.release());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace Platform::Testing
