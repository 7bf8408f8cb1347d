#pragma once
// Runs the frames of a game: in a window at a steady pace, drawn every frame, or headless on the
// virtual clock; a screenshot of one frame can be written either way (headless through an
// offscreen GL context).
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameStats.h"
#include "platform/gl/GlRenderer.h"
#include "platform/input/InputSource.h"
#include "platform/scene/Engine.h"

namespace LawnCrew {

struct FrameLoopSettings {
    int frames = -1;  // -1: until the window closes; headless: headlessDefaultFrames
    int headlessDefaultFrames = 600;
    std::string screenshotFile;
    int screenshotFrame = -1;  // -1: the last frame
    int width = 1080;
    int height = 1920;
    bool gles = false;  // draw on an OpenGL ES 3.0 context (window and offscreen pictures)
};

// What stops a run besides the frame count (the bot's level count, for one).
using StopCondition = std::function<bool()>;

class FrameLoop {
public:
    // A window when `wantWindow` and one can be opened; else headless (with the reason logged).
    static std::unique_ptr<FrameLoop> Create(bool wantWindow, const FrameLoopSettings& settings);
    virtual ~FrameLoop() = default;
    virtual bool HasWindow() const = 0;
    // The window's input, when there is a window.
    virtual Platform::InputSource* WindowInput() = 0;
    // The clock the engine must run on.
    virtual std::unique_ptr<Platform::Clock> MakeClock() = 0;
    // Runs the frames; false when the screenshot could not be written.
    virtual bool Run(Platform::Engine& engine, FrameStats& stats, const StopCondition& stop) = 0;
    // What the last frame drawn took; empty when nothing was drawn (headless without a picture).
    const std::optional<Platform::GlRenderStats>& LastRenderStats() const { return _lastRender; }

protected:
    std::optional<Platform::GlRenderStats> _lastRender;
};

}  // namespace LawnCrew
