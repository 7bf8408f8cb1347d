// render_demo [--frames N] [--width W] [--height H] [--hidden] [--screenshot FILE]
// Draws the demo lawn for N frames (60 by default) in a window, or offscreen with --hidden (also
// when no window can be opened), and writes the last frame as a PNG when asked.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "DemoScene.h"
#include "platform/gl/DriverLeakSuppressions.h"
#include "platform/app/Application.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlWindow.h"

namespace {

struct Options {
    int frames = 60;
    int width = 540;
    int height = 960;
    bool hidden = false;
    std::string screenshot;
};

bool ParseInt(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v <= 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--hidden") o.hidden = true;
        else if (a == "--screenshot" && hasValue) o.screenshot = argv[++i];
        else if (a == "--frames" && hasValue) { if (!ParseInt(argv[++i], o.frames)) return false; }
        else if (a == "--width" && hasValue) { if (!ParseInt(argv[++i], o.width)) return false; }
        else if (a == "--height" && hasValue) { if (!ParseInt(argv[++i], o.height)) return false; }
        else return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Platform;
    Options o;
    if (!Parse(argc, argv, o)) {
        std::fprintf(stderr, "usage: render_demo [--frames N] [--width W] [--height H] [--hidden] [--screenshot FILE]\n");
        return 2;
    }
    std::string error;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<HeadlessGl> offscreen;
    if (!o.hidden) {
        window = SdlWindow::Open("Lawn Crew: render demo", o.width, o.height, error);
        if (!window) Log::Warning("[render_demo] " + error + "; drawing offscreen");
    }
    if (!window) {
        offscreen = HeadlessGl::Open(o.width, o.height, error);
        if (!offscreen) {
            Log::Error("[render_demo] " + error);
            return 1;
        }
        offscreen->Bind();
    }
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(error);
    if (!renderer) {
        Log::Error(error);
        return 1;
    }

    Engine engine;
    const int width = window ? window->DrawableWidth() : o.width;
    const int height = window ? window->DrawableHeight() : o.height;
    Application::Current().setScreenSize(width, height);
    BuildDemoScene();
    for (int frame = 0; frame < o.frames; ++frame) {
        if (window) {
            window->PumpEvents();
            if (window->QuitRequested()) break;
        }
        engine.Step();
        renderer->Render(engine, width, height);
        const bool last = frame + 1 == o.frames;
        if (last && !o.screenshot.empty() && !WriteFramebufferPng(o.screenshot, width, height)) return 1;
        if (window) window->SwapBuffers();
    }
    const GlRenderStats& s = renderer->LastStats();
    std::printf("batches %d, instances %d, mesh draws %d, world items %d, ui elements %d, quad draws %d\n",
                s.meshBatches, s.meshInstances, s.meshDrawCalls, s.worldItems, s.uiElements, s.quadDrawCalls);
    return 0;
}
