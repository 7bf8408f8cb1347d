#include "platform/gl/HeadlessGl.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/window/Screenshot.h"

namespace Platform {
namespace {

struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string error;  // why it could not be made; it is not tried again
};

// SDL's offscreen video driver draws through EGL without a display: no display server is
// contacted (and none complains of a missing one). Where EGL cannot do it, the usual drivers.
bool StartVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool offscreen = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The hint is read at start-up only; it must not follow a window opened later.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return offscreen || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Made on first use, never torn down: see the header.
SharedContext& Shared() {
    static SharedContext* shared = [] {
        auto* s = new SharedContext();
        if (!StartVideo()) {
            s->error = std::string("[HeadlessGl] cannot start the video system: ") + SDL_GetError();
            return s;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        s->window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 16, 16,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!s->window) {
            s->error = std::string("[HeadlessGl] cannot open a window: ") + SDL_GetError();
            return s;
        }
        s->context = SDL_GL_CreateContext(s->window);
        if (!s->context) s->error = std::string("[HeadlessGl] cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        return s;
    }();
    return *shared;
}

}  // namespace

std::unique_ptr<HeadlessGl> HeadlessGl::Open(int width, int height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "[HeadlessGl] the size must be positive";
        return nullptr;
    }
    SharedContext& shared = Shared();
    if (!shared.context) {
        error = shared.error;
        return nullptr;
    }
    SDL_GL_MakeCurrent(shared.window, shared.context);
    std::unique_ptr<HeadlessGl> gl(new HeadlessGl());
    gl->_width = width;
    gl->_height = height;
    // A hidden window's own pixels may not exist: everything goes to a framebuffer of our own.
    glGenFramebuffers(1, &gl->_framebuffer);
    glGenRenderbuffers(1, &gl->_color);
    glGenRenderbuffers(1, &gl->_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->_color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, gl->_depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, gl->_framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, gl->_color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, gl->_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "[HeadlessGl] the offscreen framebuffer is incomplete";
        return nullptr;
    }
    return gl;
}

HeadlessGl::~HeadlessGl() {
    SharedContext& shared = Shared();
    SDL_GL_MakeCurrent(shared.window, shared.context);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_color);
    glDeleteRenderbuffers(1, &_depth);
}

void HeadlessGl::Bind() {
    SharedContext& shared = Shared();
    SDL_GL_MakeCurrent(shared.window, shared.context);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void HeadlessGl::Finish() { glFinish(); }

std::vector<unsigned char> HeadlessGl::ReadPixels() {
    Bind();
    std::vector<unsigned char> pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Color HeadlessGl::ReadPixel(int x, int y) {
    Bind();
    unsigned char p[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool HeadlessGl::WritePng(const std::string& path) {
    Bind();
    return WriteFramebufferPng(path, _width, _height);
}

}  // namespace Platform
