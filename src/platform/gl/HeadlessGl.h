#pragma once
// A GL 3.3 core (or OpenGL ES 3.0) context without a visible window, drawing into an offscreen framebuffer of a fixed
// size: for tests and tools that read back what was drawn. The context itself is made once and
// kept for the life of the process (tearing the system's GL stack down and up again per test is
// slow and leaves allocations behind); each HeadlessGl owns its framebuffer.
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/window/GlContext.h"

namespace Platform {

class HeadlessGl {
public:
    // Null, with `error` set, when no display or no GL 3.3 context is available. The first Open of
    // the process decides the context's flavour (the desktop one falls back to ES by itself); asking
    // for ES once the desktop flavour is made fails.
    static std::unique_ptr<HeadlessGl> Open(int width, int height, std::string& error, GlApi api = GlApi::Desktop);
    ~HeadlessGl();
    HeadlessGl(const HeadlessGl&) = delete;
    HeadlessGl& operator=(const HeadlessGl&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    // Makes the context current and binds the offscreen framebuffer for drawing and reading.
    void Bind();
    // Returns once every drawing call made so far has run: the rasterizer may work after they return.
    void Finish();
    // Origin at the bottom-left; components 0..255.
    std::vector<unsigned char> ReadPixels();
    Color ReadPixel(int x, int y);
    bool WritePng(const std::string& path);

private:
    HeadlessGl() = default;
    unsigned _framebuffer = 0, _color = 0, _depth = 0;
    int _width = 0, _height = 0;
};

}  // namespace Platform
