// render_demo [--frames N] [--width W] [--height H] [--hidden] [--screenshot FILE]
// Draws the demo lawn, with a ragdoll falling onto it, for N frames (60 by default) in a window, or offscreen with --hidden (also
// when no window can be opened), and writes the last frame as a PNG when asked.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "DemoRagdoll.h"
#include "DemoScene.h"
#include "app/cli/OptionTable.h"
#include "platform/app/Application.h"
#include "platform/gl/DriverLeakSuppressions.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/scene/Engine.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlWindow.h"

namespace {

// The defaults here are repeated in the help texts of DescribeOptions, so change both together.
struct Options {
    int frames = 60;
    int width = 540;
    int height = 960;
    bool hidden = false;
    std::string screenshot;
    bool help = false;
};

// The options, writing into o: the parser and the help text both come from here.
void DescribeOptions(LawnCrew::Cli::OptionTable& t, Options& o) {
    // The message spells out the same limits that are passed to the three Integer calls below.
    const char* what = "is not a whole number from 1 to 100000";
    t.Integer("--frames", "N", o.frames, 1, 100000, what, "draw N frames (default 60)");
    t.Integer("--width", "W", o.width, 1, 100000, what, "width in pixels (default 540)");
    t.Integer("--height", "H", o.height, 1, 100000, what, "height in pixels (default 960)");
    t.Flag("--hidden", o.hidden, "draw offscreen, without a window");
    t.Name("--screenshot", "FILE", o.screenshot, "file", "write the last frame as a PNG to FILE");
    t.Flag("-h,--help", o.help, "show this and exit");
}

}  // namespace

// Parses the options, gets a GL context, builds the scene and steps it frame by frame. Returns 2
// for a bad command line, 1 when no context or renderer can be had or the screenshot fails, and 0
// otherwise.
int main(int argc, char** argv) {
    using namespace Platform;
    Options o;
    LawnCrew::Cli::OptionTable table("render_demo", "render_demo: draws the demo lawn, in a window or offscreen");
    DescribeOptions(table, o);
    if (const std::string bad = table.Parse(std::vector<std::string>(argv + 1, argv + argc)); !bad.empty()) {
        std::fprintf(stderr, "render_demo: %s\n", bad.c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(table.Help().c_str(), stdout);
        return 0;
    }
    std::string error;
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<HeadlessGl> offscreen;
    if (!o.hidden) {
        window = SdlWindow::Open("Lawn Crew: render demo", o.width, o.height, GlApi::Desktop, error);
        if (!window) Log::Warning("[render_demo] " + error + "; drawing offscreen");
    }
    // The window is null both when --hidden was given and when opening it failed, so one branch
    // serves both cases.
    if (!window) {
        offscreen = HeadlessGl::Open(o.width, o.height, error);
        if (!offscreen) {
            Log::Error("[render_demo] " + error);
            return 1;
        }
        offscreen->Bind();
    }
    // The renderer needs a current GL context, so it is created only once the window or the
    // offscreen target is in place.
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(error);
    if (!renderer) {
        Log::Error(error);
        return 1;
    }

    // Locals are destroyed in reverse order: physics goes before the engine it refers to, and both
    // go before the renderer and the GL context.
    Engine engine;
    PhysicsServer physics(engine);
    // A window's drawable can differ in pixels from the requested size, for instance on
    // high-density displays, so rendering and the screenshot use the real size.
    const int width = window ? window->DrawableWidth() : o.width;
    const int height = window ? window->DrawableHeight() : o.height;
    Application::Current().setScreenSize(width, height);
    BuildDemoScene();
    BuildDemoRagdoll();
    for (int frame = 0; frame < o.frames; ++frame) {
        if (window) {
            window->PumpEvents();
            // Quitting early leaves the loop before the last frame is reached, so no screenshot is
            // written in that case.
            if (window->QuitRequested()) break;
        }
        engine.Step();
        renderer->Render(engine, width, height);
        const bool last = frame + 1 == o.frames;
        // The picture is read before the swap, because the back buffer's contents are undefined
        // afterwards.
        if (last && !o.screenshot.empty() && !WriteFramebufferPng(o.screenshot, width, height)) return 1;
        if (window) window->SwapBuffers();
    }
    const GlRenderStats& s = renderer->LastStats();
    std::printf("batches %d, instances %d, mesh draws %d, world items %d, ui elements %d, quad draws %d\n", s.meshBatches,
                s.meshInstances, s.meshDrawCalls, s.worldItems, s.uiElements, s.quadDrawCalls);
    return 0;
}
