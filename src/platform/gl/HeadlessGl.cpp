#include "platform/gl/HeadlessGl.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/window/Screenshot.h"

namespace Platform {
namespace {

struct SharedContext {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GlApi api = GlApi::Desktop;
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

// Made on first use, with the flavour first asked for, never torn down: see the header.
SharedContext& Shared(GlApi wanted) {
    static SharedContext* shared = [wanted] {
        auto* s = new SharedContext();
        if (!StartVideo()) {
            s->error = std::string("[HeadlessGl] cannot start the video system: ") + SDL_GetError();
            return s;
        }
        std::string error;
        const GlWindowAndContext made = OpenGlWindow("offscreen", 16, 16, SDL_WINDOW_HIDDEN, wanted, error);
        s->window = static_cast<SDL_Window*>(made.window);
        s->context = static_cast<SDL_GLContext>(made.context);
        s->api = made.api;
        if (!s->context) s->error = "[HeadlessGl] " + error;
        return s;
    }();
    return *shared;
}

SharedContext& Shared() { return Shared(GlApi::Desktop); }

}  // namespace

std::unique_ptr<HeadlessGl> HeadlessGl::Open(int width, int height, std::string& error, GlApi api) {
    if (width <= 0 || height <= 0) {
        error = "[HeadlessGl] the size must be positive";
        return nullptr;
    }
    SharedContext& shared = Shared(api);
    if (!shared.context) {
        error = shared.error;
        return nullptr;
    }
    // One GL library per process: the flavour of the first context stays.
    if (api == GlApi::Es && shared.api != GlApi::Es) {
        error = std::string("[HeadlessGl] this process already draws with ") + GlApiName(shared.api);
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
