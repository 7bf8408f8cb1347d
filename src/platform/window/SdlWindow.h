#pragma once
// The game's window with an OpenGL 3.3 core context (SDL2), and the source of its input events.
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputSource.h"

namespace Platform {

class SdlWindow : public InputSource {
public:
    // Null, with `error` set, when no window or GL 3.3 context can be made (no display...).
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& error);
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

private:
    SdlWindow(void* window, void* context) : _window(window), _context(context) {}
    void* _window;
    void* _context;
    std::vector<InputEvent> _events;
    bool _quit = false;
    bool _mouseDown = false;
    bool _vsync = false;
};

}  // namespace Platform
