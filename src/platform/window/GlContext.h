#pragma once
// Which OpenGL flavour a window's context speaks, and how one is made: a desktop 3.3 core context,
// or an OpenGL ES 3.0 one as phones have (on X11 through EGL). Asking for the desktop flavour falls
// back to ES by itself where the platform offers only that.
#include <string>

namespace Platform {

enum class GlApi { Desktop, Es };

// "OpenGL 3.3 core" or "OpenGL ES 3.0".
const char* GlApiName(GlApi api);

struct GlWindowAndContext {
    void* window = nullptr;   // SDL_Window*
    void* context = nullptr;  // SDL_GLContext
    GlApi api = GlApi::Desktop;
};

// Opens an SDL window with `sdlWindowFlags` (SDL_WINDOW_OPENGL is added) and a current context of
// `wanted`; the video subsystem must be started. Empty, with `error` set, when neither the wanted
// flavour nor (for the desktop one) the ES fallback can be had.
GlWindowAndContext OpenGlWindow(const std::string& title, int width, int height, unsigned sdlWindowFlags, GlApi wanted,
                                std::string& error);

}  // namespace Platform
