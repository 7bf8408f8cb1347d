#include "platform/window/GlContext.h"

#include <SDL.h>

namespace Platform {
namespace {

// Context attributes and the GL library are read when a window is made: set them first. The
// library is loaded by the first GL window and kept while one is open, so a process draws with
// one flavour at a time.
void Prepare(GlApi api) {
    // Mesa's X11 driver makes ES contexts through EGL; the desktop one through GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, api == GlApi::Es ? "1" : "0");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, api == GlApi::Es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, api == GlApi::Es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

GlWindowAndContext TryOpen(const std::string& title, int width, int height, unsigned flags, GlApi api, std::string& error) {
    Prepare(api);
    SDL_Window* w =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | SDL_WINDOW_OPENGL);
    if (!w) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return {};
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        error = std::string("cannot create an ") + GlApiName(api) + " context: " + SDL_GetError();
        SDL_DestroyWindow(w);
        return {};
    }
    return {w, ctx, api};
}

}  // namespace

const char* GlApiName(GlApi api) { return api == GlApi::Es ? "OpenGL ES 3.0" : "OpenGL 3.3 core"; }

GlWindowAndContext OpenGlWindow(const std::string& title, int width, int height, unsigned sdlWindowFlags, GlApi wanted,
                                std::string& error) {
    GlWindowAndContext made = TryOpen(title, width, height, sdlWindowFlags, wanted, error);
    if (made.context || wanted == GlApi::Es) return made;
    // A platform with ES alone (a phone, a GPU without desktop GL): the renderer speaks both.
    std::string esError;
    made = TryOpen(title, width, height, sdlWindowFlags, GlApi::Es, esError);
    if (!made.context) error += "; " + esError;
    return made;
}

}  // namespace Platform
