/*
 * Opens a window with an OpenGL context and links SDL to the game: desktop events become calls on
 * `InputQueue`, and the window's size becomes that of `Screen`. `PollEvents` pumps SDL, measures
 * the window through `UpdateScreen` and then passes the events to `Handle`, so that positions are
 * converted with the size just measured. `UpdateScreen` fills `_points`, `_pixels` and `_content`,
 * which the mouse and finger handlers and `Present` rely on.
 */
#include "engine/platform/Window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/Surface.h"
#include "engine/scene/Assets.h"

namespace gobble {
namespace {

constexpr float kWidestAspect = 9.0f / 16.0f;
constexpr float kNarrowestAspect = 9.0f / 20.0f;
constexpr float kDesktopShare = 0.9f;  // of its height; the rest is left for the title bar
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
constexpr int kIconSide = 128;
constexpr int kUsualFrameRate = 60;

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Must follow the failed SDL call directly, since another SDL call may replace the message that
// SDL_GetError returns.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

// A size counts only if both sides are positive. Otherwise the phone's shape is scaled until its
// height is 90% of the usable desktop: 1000 units of desktop give a window 900 high.
IVec2 FirstSize(const Window::Options& options) {
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    const Vec2 phone(Screen::kDefaultWidth, Screen::kDefaultHeight);
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return phone;
    return glm::round(phone * (desktop.h * kDesktopShare / phone.y));
}

SDL_Window* OpenWindow(const Window::Options& options) {
    // Comes first because SDL applies GL attributes to windows created after they are set.
    detail::RequestGlVersion();
    const IVec2 size = FirstSize(options);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                          size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) Fail("Cannot open a window with OpenGL ES 3");
    return window;
}

/// False on the black bars.
bool IsOnScreen(Vec2 position) {
    // Clamping leaves a position unchanged just when it lies inside, edges included.
    return position == glm::clamp(position, Vec2(0.0f), Screen::Size());
}

std::optional<Key> KeyOf(SDL_Keycode code) {
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) return Key::Enter;
    if (code == SDLK_AC_BACK) return Key::Escape;
    return KeyNamed(SDL_GetKeyName(code));
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.sym);
    // SDL repeats the key-down event while a key is held; the first one alone is passed on.
    if (!key || event.repeat) return;
    if (event.type == SDL_KEYDOWN) {
        InputQueue::KeyDown(*key);
    } else {
        InputQueue::KeyUp(*key);
    }
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // or the click that gives the focus back is lost
    // Otherwise SDL would report a finger as a mouse too, and one touch would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // By default SDL asks an X11 window manager to stop compositing for its windows.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Through GLX a machine without a usable driver ends the process with an X error; EGL fails with a message.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Asking SDL would only add the complaints of each desktop library it tries to the one line that matters.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !HasEnvironment("DISPLAY") && !HasEnvironment("WAYLAND_DISPLAY")) {
        throw std::runtime_error("Cannot reach a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");

    // With no desktop SDL falls back on a driver that shows nothing, and the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by name is accepted, even one that shows nothing.
    if ((driver == "offscreen" || driver == "dummy") && SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        // The destructor does not run when the constructor throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot reach a display: the game needs an X11 or Wayland desktop");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Members are built in the order of their declaration: video, window, context. They are destroyed
// in reverse, also when this constructor throws, so the context goes before its window and SDL's
// video system goes last.
Window::Window(const Options& options)
    : _window(OpenWindow(options), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) Fail("The graphics driver does not offer OpenGL ES 3");
    // Applies to the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(_window.get(), kLeastWidth, kLeastHeight);
    SDL_StopTextInput();  // or holding a key may open the desktop's accent picker
    if (!options.icon.empty()) SetIcon(options.icon);
    if (float dpi = 0.0f; SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) == 0 && dpi > 0.0f) Screen::SetDpi(dpi);
    // Gives `Screen` its size before the first call of `PollEvents`.
    UpdateScreen();
}

Window::~Window() = default;

Rect Window::Letterbox(int width, int height) {
    const Vec2 surface(std::max(width, 1), std::max(height, 1));
    // A surface of 1920 x 1080 is too wide: 1080 * 9/16 = 607.5 is rounded up to 608 columns,
    // starting at (1920 - 608) / 2 = 656. One of 1000 x 3000 is too tall: 1000 / 0.45 is rounded
    // up to 2223 rows, starting at 388. Sides below 1 were raised to 1, so the result is never
    // empty.
    const Vec2 size = glm::min(surface, glm::ceil(Vec2(surface.y * kWidestAspect, surface.x / kNarrowestAspect)));
    const Vec2 origin = glm::floor((surface - size) * 0.5f);
    return {origin.x, origin.y, size.x, size.y};
}

bool Window::PollEvents() {
    SDL_PumpEvents();
    UpdateScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    return _isOpen;
}

void Window::Present() {
    if (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) return;
    Graphics::DrawToWindow(static_cast<int>(_content.x), static_cast<int>(_content.y));
    SDL_GL_SwapWindow(_window.get());
}

void Window::WaitForNextFrame(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    // A whole number of clock ticks: with ticks of a nanosecond, 60 frames a second give
    // 16,666,666.
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate);
    // Counted from the last frame's end, so that oversleeping does not add up; time that was lost is not made up.
    _frameEnd = std::max(_frameEnd + period, Clock::now());
    // With a period of 16 ms and a last end at 100 ms, a call at 110 sleeps until 116. A call at
    // 150 moves the end to 150 and returns at once.
    std::this_thread::sleep_until(_frameEnd);
}

void Window::SetIcon(const std::string& path) {
    const Asset<Sprite> sprite = Assets::Load<Sprite>(path);
    Image image = sprite ? sprite->Rasterise(kIconSide) : Image();
    // With no picture the window keeps the icon it has.
    if (image.IsEmpty()) return;
    // SDL does not copy the pixels for this surface, so `image` must outlive it; being declared
    // earlier, it does.
    const detail::Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 0,
                                           image.width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(_window.get(), surface.get());
}

void Window::UpdateScreen() {
    IVec2 points;
    IVec2 pixels;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // `HandleMouse` divides by this, so it must not be zero.
    _points = glm::max(points, 1);
    _pixels = pixels;
    _content = Letterbox(pixels.x, pixels.y);
    Screen::SetSize(static_cast<int>(_content.width), static_cast<int>(_content.height));
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isOpen = false; break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: InputQueue::Wheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) InputQueue::Focus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputQueue::Focus(false);
            break;
        default: break;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    // SDL names a mouse position by its point's top left corner; half a point more gives the
    // middle. With 400 x 800 points on 800 x 1600 pixels, (0, 0) becomes pixel (1, 1599), the
    // middle of the 2 x 2 pixels in the top left corner.
    const auto centreOf = [this](int x, int y) { return ToScreen((Vec2(x, y) + 0.5f) / _points); };
    if (event.type == SDL_MOUSEMOTION) {
        InputQueue::MouseMove(centreOf(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = centreOf(event.button.x, event.button.y);
    // A release counts even on the black bars, or a drag that ends there would leave the button
    // down. A press must begin on the screen.
    if (event.type == SDL_MOUSEBUTTONUP) {
        InputQueue::MouseUp(position);
    } else if (IsOnScreen(position)) {
        InputQueue::MouseDown(position);
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touch pad moves the mouse
    const Vec2 position = ToScreen({finger.x, finger.y});
    if (event.type == SDL_FINGERMOTION) InputQueue::FingerMove(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) InputQueue::FingerUp(finger.fingerId, position);
    // As with the mouse, only the press is checked; motion and release are passed on wherever they
    // happen.
    if (event.type == SDL_FINGERDOWN && IsOnScreen(position)) InputQueue::FingerDown(finger.fingerId, position);
}

// Flips y, as SDL counts from the top and `Screen` from the bottom, then measures from the corner
// of `_content`. Positions on the bars come out negative or beyond `Screen::Size()`.
Vec2 Window::ToScreen(Vec2 fractionsFromTopLeft) const {
    return Vec2(fractionsFromTopLeft.x, 1.0f - fractionsFromTopLeft.y) * _pixels - Vec2(_content.x, _content.y);
}

}  // namespace gobble
