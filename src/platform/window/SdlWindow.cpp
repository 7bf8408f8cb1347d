/*
 * Opens an SDL2 window with a GL context and turns SDL's event queue into input events. PumpEvents
 * drains the SDL queue into _events and Poll passes that list on, so input reaches the caller only
 * once PumpEvents has run. Pointer and finger positions leave here in drawable pixels with the
 * origin at the bottom left. Life-cycle events skip the list and are reported to the Application
 * at once, while a quit request only sets a flag. Open starts the SDL subsystems and the
 * destructor gives them back.
 */
#include "platform/window/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/app/Application.h"

namespace Platform {
namespace {

// Works by offset inside each range, so Key must list its letters, digits and F keys without gaps
// in SDL's order: SDLK_c is two past SDLK_a and gives Key::A + 2. Any key not mapped here yields
// nullopt, and PumpEvents drops it.
std::optional<Key> MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_LCTRL: return Key::LeftCtrl;
        default: return std::nullopt;
    }
}

// The largest size of the window's proportions that fits the display's usable area, never larger
// than asked for.
void FitToDisplay(int& width, int& height) {
    SDL_Rect usable{};
    // There is no window yet to ask about, so display 0 is measured. When its bounds are unknown
    // the requested size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // One factor for both sides keeps the proportions, and the 1.0 stops enlargement. Asking for
    // 2000 x 1000 on a usable 1000 x 800 compares 1.0, 0.5 and 0.8, takes 0.5 and gives 1000 x
    // 500.
    const double scale = std::min({1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
    // The cast truncates, so a very thin window could reach 0 without the lower bound of 1.
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, GlApi api, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    FitToDisplay(width, height);
    const GlWindowAndContext made =
        OpenGlWindow(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, api, error);
    if (!made.context) {
        // SDL counts subsystem starts, so the successful start above needs its matching quit on
        // this path too.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. The API stored is the one actually
    // made, which may differ from the one requested.
    auto window = std::unique_ptr<SdlWindow>(new SdlWindow(made.window, made.context, made.api));
    // The swap interval belongs to the current GL context, so this must come after the context is
    // made. A non-zero result means swaps are not paced, and HasVsync then says false.
    window->_vsync = SDL_GL_SetSwapInterval(1) == 0;
    return window;
}

bool SdlWindow::Push(const void* sdlEvent) {
    // SDL_PushEvent takes a non-const event and may write to it, hence the copy. Only a result of
    // 1 means queued; 0 means filtered out and a negative value is an error.
    SDL_Event copy = *static_cast<const SDL_Event*>(sdlEvent);
    return SDL_PushEvent(&copy) == 1;
}

SdlWindow::~SdlWindow() {
    // Torn down in reverse order of creation: the context before its window, and the video system
    // last.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(static_cast<SDL_Window*>(_window));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlWindow::DrawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    return w;
}

int SdlWindow::DrawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(_window), &w, &h);
    return h;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode;
    auto* w = static_cast<SDL_Window*>(_window);
    const int display = SDL_GetWindowDisplayIndex(w);
    // Failure to find the display or its mode gives 0, the same answer as a display that reports
    // no rate.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

void SdlWindow::SwapBuffers() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(_window)); }

void SdlWindow::PumpEvents() {
    auto* win = static_cast<SDL_Window*>(_window);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(win, &ww, &wh);
    // Mouse events come in window units, which are coarser than pixels on high-DPI displays. With
    // an 800 x 600 window and a 1600 x 1200 drawable both factors are 2, so a click at (100, 50)
    // becomes (200, 1100).
    const float sx = static_cast<float>(DrawableWidth()) / static_cast<float>(ww);
    const float sy = static_cast<float>(DrawableHeight()) / static_cast<float>(wh);
    // Window coordinates grow downwards; the game's pixels start bottom-left.
    auto pixel = [&](int x, int y) { return Vec2{static_cast<float>(x) * sx, static_cast<float>(wh - y) * sy}; };
    Application& app = Application::Current();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: _quit = true; break;
            case SDL_APP_WILLENTERBACKGROUND: app.Report(AppLifecycleEvent::WillEnterBackground); break;
            case SDL_APP_DIDENTERBACKGROUND: app.Report(AppLifecycleEvent::DidEnterBackground); break;
            case SDL_APP_WILLENTERFOREGROUND: app.Report(AppLifecycleEvent::WillEnterForeground); break;
            case SDL_APP_DIDENTERFOREGROUND: app.Report(AppLifecycleEvent::DidEnterForeground); break;
            case SDL_APP_TERMINATING: app.Report(AppLifecycleEvent::Terminating); break;
            case SDL_APP_LOWMEMORY: app.Report(AppLifecycleEvent::LowMemory); break;
            case SDL_MOUSEBUTTONDOWN:
                // SDL also produces mouse events from touches. The same finger arrives below as a
                // finger event, so without this test it would be counted twice.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = true;
                _events.push_back(InputEvent::PointerDown(pixel(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                _mouseDown = false;
                _events.push_back(InputEvent::PointerUp(pixel(e.button.x, e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                _events.push_back(InputEvent::PointerMove(pixel(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEWHEEL: _events.push_back(InputEvent::Wheel(static_cast<float>(e.wheel.y))); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are fractions of the window, not window units, so they are
                // scaled by the drawable size directly. A y of 0.25 on a drawable 1200 high
                // becomes 900 from the bottom.
                Vec2 p{e.tfinger.x * static_cast<float>(DrawableWidth()),
                       (1.0f - e.tfinger.y) * static_cast<float>(DrawableHeight())};
                int id = static_cast<int>(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) _events.push_back(InputEvent::TouchDown(id, p));
                else if (e.type == SDL_FINGERUP) _events.push_back(InputEvent::TouchUp(id, p));
                else _events.push_back(InputEvent::TouchMove(id, p));
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped, so holding a key gives a single KeyDown until it is
                // released.
                if (e.key.repeat) break;
                if (auto k = MapKey(e.key.keysym.sym))
                    _events.push_back(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*k) : InputEvent::KeyUp(*k));
                break;
            }
            default: break;
        }
    }
}

void SdlWindow::Poll(int /*frame*/, std::vector<InputEvent>& out) {
    // Appends behind whatever the caller already has, then clears, so each event is handed out
    // once. Events from several PumpEvents calls pile up in order until this runs.
    out.insert(out.end(), _events.begin(), _events.end());
    _events.clear();
}

}  // namespace Platform
