#pragma once
// The system's GL and windowing stack (Mesa's software rasterizer, the LLVM it compiles shaders
// with, X and D-Bus as SDL uses them) keeps allocations of its own past the end of the process; the
// leak checker of sanitized builds is told to leave them alone. Include this in exactly one source
// file of an executable that draws.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libdbus-1.so\n";
}
