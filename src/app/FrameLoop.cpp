/*
 * Steps the engine frame by frame, in a window or headless, and adds each frame's times to the
 * caller's FrameStats. Create picks the loop, and the engine handed to Run is meant to run on that
 * loop's MakeClock, so play advances by a fixed step whatever the wall clock says. Both loops ask
 * the same two helpers when to take a picture and when to end on it. What was drawn last stays in
 * _lastRender for the caller to read after Run.
 */
#include "app/FrameLoop.h"

#include <chrono>

#include "app/FramePacer.h"
#include "platform/app/Application.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/HeadlessGl.h"
#include "platform/graphics/DebugLineRecorder.h"
#include "platform/log/Log.h"
#include "platform/window/Screenshot.h"
#include "platform/window/SdlWindow.h"

namespace LawnCrew {
namespace {

using Platform::Log;

// Measures on the steady clock, so a change of the system time cannot bend a duration.
class Timer {
public:
    Timer() : _start(std::chrono::steady_clock::now()) {}
    double Ms() const { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count(); }

private:
    std::chrono::steady_clock::time_point _start;
};

// Callers pass -2 as `last` while the run goes on, which no frame index equals, so the default
// picture waits for the closing frame. A chosen frame ignores `last`: with 30 chosen, a run that
// stops at frame 20 writes no picture.
bool IsScreenshotFrame(const FrameLoopSettings& s, int frame, int last) {
    if (s.screenshotFile.empty()) return false;
    return s.screenshotFrame >= 0 ? frame == s.screenshotFrame : frame == last;
}

// A picture of a chosen frame is what the run was for: it ends there.
bool EndsOnScreenshot(const FrameLoopSettings& s, int frame) {
    return !s.screenshotFile.empty() && s.screenshotFrame >= 0 && frame == s.screenshotFrame;
}

class HeadlessLoop : public FrameLoop {
public:
    explicit HeadlessLoop(FrameLoopSettings s) : _s(std::move(s)) {
        // No window can be closed here to end an open run, and a negative count would run no
        // frames at all.
        if (_s.frames < 0) _s.frames = _s.headlessDefaultFrames;
    }
    bool HasWindow() const override { return false; }
    Platform::InputSource* WindowInput() override { return nullptr; }
    std::unique_ptr<Platform::Clock> MakeClock() override { return std::make_unique<Platform::VirtualClock>(); }

    bool Run(Platform::Engine& engine, FrameStats& stats, const StopCondition& stop) override {
        // Nothing is drawn, so the debug lines each frame would show are kept for whoever reads them.
        Platform::DebugLineRecorder::Of(engine);
        bool ok = true;
        for (int i = 0; i < _s.frames; ++i) {
            Timer frame;
            engine.Step();
            // Read before any screenshot, so opening a context and drawing count in the frame time
            // but not in the update time.
            const double updateMs = frame.Ms();
            // The stop condition is asked after the step, so it sees this frame's result. It runs
            // at most once a frame, and not at all on the last counted one, where the first test
            // already decides.
            bool last = i == _s.frames - 1 || (stop && stop()) || EndsOnScreenshot(_s, i);
            if (IsScreenshotFrame(_s, i, last ? i : -2)) ok = Shoot(engine) && ok;
            stats.Add(frame.Ms(), updateMs);
            if (last) break;
        }
        return ok;
    }

private:
    // The context and renderer live for this one picture. The context is bound before the renderer
    // is created, since GL calls need a current one, and it is declared first so that it outlives
    // the renderer.
    bool Shoot(Platform::Engine& engine) {
        std::string error;
        auto gl =
            Platform::HeadlessGl::Open(_s.width, _s.height, error, _s.gles ? Platform::GlApi::Es : Platform::GlApi::Desktop);
        if (!gl) {
            Log::Error("[Screenshot] no offscreen GL context for " + _s.screenshotFile + ": " + error);
            return false;
        }
        gl->Bind();
        auto renderer = Platform::GlRenderer::Create(error);
        if (!renderer) {
            Log::Error("[Screenshot] the renderer cannot start: " + error);
            return false;
        }
        Log::Info("[Screenshot] drawing on " + Platform::GlRenderer::ContextVersion());
        renderer->Render(engine, _s.width, _s.height);
        _lastRender = renderer->LastStats();
        return gl->WritePng(_s.screenshotFile);
    }
    FrameLoopSettings _s;
};

class WindowLoop : public FrameLoop {
public:
    // The pacer asks _window, not `w`, which has been moved from by then. This relies on _window
    // being declared before _pacer; its place before _renderer also means the renderer is
    // destroyed while the window still exists.
    WindowLoop(FrameLoopSettings s, std::unique_ptr<Platform::SdlWindow> w, std::unique_ptr<Platform::GlRenderer> r)
        : _s(std::move(s)),
          _window(std::move(w)),
          _renderer(std::move(r)),
          _pacer(FramePacer::ForDisplay(_window->RefreshRate(), _window->HasVsync())) {}
    bool HasWindow() const override { return true; }
    Platform::InputSource* WindowInput() override { return _window.get(); }
    // Every frame is one period of the pace later in play, however long it took to draw: frame N
    // is the same moment in every run, and at 60 a second the headless run's frame N.
    std::unique_ptr<Platform::Clock> MakeClock() override {
        return std::make_unique<Platform::VirtualClock>(_pacer.PeriodSeconds());
    }

    bool Run(Platform::Engine& engine, FrameStats& stats, const StopCondition& stop) override {
        bool ok = true;
        for (int i = 0; _s.frames < 0 || i < _s.frames; ++i) {
            Timer frame;
            _window->PumpEvents();
            // Quitting leaves before the step, so the unfinished frame is neither played nor
            // counted.
            if (_window->QuitRequested()) break;
            int w = _window->DrawableWidth(), h = _window->DrawableHeight();
            // Set before the step, so a resized window is laid out and drawn at one size within
            // the same frame.
            Platform::Application::Current().setScreenSize(w, h);
            Timer update;
            engine.Step();
            const double updateMs = update.Ms();
            _renderer->Render(engine, w, h);
            _lastRender = _renderer->LastStats();
            bool last = (_s.frames >= 0 && i == _s.frames - 1) || (stop && stop()) || EndsOnScreenshot(_s, i);
            // Taken before the swap, because GL leaves the back buffer undefined after it.
            if (IsScreenshotFrame(_s, i, last ? i : -2)) ok = Platform::WriteFramebufferPng(_s.screenshotFile, w, h) && ok;
            _window->SwapBuffers();
            _pacer.Wait();
            // Added after the swap and the pacer's wait, so a steady 60 a second shows frames of
            // about 16.7 ms however quick the drawing was.
            stats.Add(frame.Ms(), updateMs);
            if (last) break;
        }
        return ok;
    }

private:
    FrameLoopSettings _s;
    std::unique_ptr<Platform::SdlWindow> _window;
    std::unique_ptr<Platform::GlRenderer> _renderer;
    FramePacer _pacer;
};

}  // namespace

std::unique_ptr<FrameLoop> FrameLoop::Create(bool wantWindow, const FrameLoopSettings& settings) {
    if (wantWindow) {
        std::string error;
        // Phone-shaped; the window scales it down to fit the desktop's screen, the game scales to it.
        const Platform::GlApi api = settings.gles ? Platform::GlApi::Es : Platform::GlApi::Desktop;
        // If the window opens but the renderer fails, leaving this block closes the window, and
        // `error` carries the reason of whichever step failed into the headless warning.
        if (auto window = Platform::SdlWindow::Open("Lawn Crew", settings.width, settings.height, api, error)) {
            if (auto renderer = Platform::GlRenderer::Create(error)) {
                if (window->Api() != api) Log::Warning("[Window] no desktop OpenGL context: drawing on OpenGL ES");
                Log::Info("[Window] drawing on " + Platform::GlRenderer::ContextVersion());
                return std::make_unique<WindowLoop>(settings, std::move(window), std::move(renderer));
            }
        }
        Log::Warning("no window (" + error + "): running headless");
    }
    return std::make_unique<HeadlessLoop>(settings);
}

}  // namespace LawnCrew
