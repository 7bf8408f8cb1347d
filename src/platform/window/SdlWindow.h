#pragma once
// The game's window with an OpenGL 3.3 core or OpenGL ES 3.0 context (SDL2), and the source of its
// input events: mouse, fingers and keys. The application's life-cycle events (background,
// foreground, terminating, low memory) go to the application facts as they arrive.
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/window/GlContext.h"

namespace Platform {

class SdlWindow : public InputSource {
public:
    // Null, with `error` set, when no window or GL context can be made (no display...). The window
    // keeps the proportions of width × height and is scaled down to fit the display when smaller.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, GlApi api, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Reads the window's events; the frame's input events are handed out by Poll.
    void PumpEvents();
    void Poll(int frame, std::vector<InputEvent>& out) override;
    bool QuitRequested() const { return _quit; }
    // Paced by the display's refresh when HasVsync().
    void SwapBuffers();
    bool HasVsync() const { return _vsync; }
    // The refresh of the display the window is on (Hz); 0 when the display does not say.
    int RefreshRate() const;
    int DrawableWidth() const;
    int DrawableHeight() const;
    // The flavour of the context made: ES when asked for, or when the desktop one was not there.
    GlApi Api() const { return _api; }
    // Hands an SDL event (an SDL_Event*) to the window's queue, as the system would: for tests.
    static bool Push(const void* sdlEvent);

private:
    SdlWindow(void* window, void* context, GlApi api) : _window(window), _context(context), _api(api) {}
    void* _window;
    void* _context;
    GlApi _api;
    std::vector<InputEvent> _events;
    bool _quit = false;
    bool _mouseDown = false;
    bool _vsync = false;
};

}  // namespace Platform
