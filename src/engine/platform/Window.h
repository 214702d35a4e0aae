#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace gobble {

/// The game's one window. It turns desktop events into `Input`, keeps `Screen` up to date and shows the frames.
///
///     while (window.PollEvents()) { Engine::RunFrame(...); window.Present(); window.WaitForNextFrame(rate); }
class Window {
public:
    struct Options {
        std::string title;
        std::string icon;  // an SVG below the assets folder; may be empty
        int width = 0;     // with no size, a portrait window that fits the desktop
        int height = 0;
    };

    /// Throws std::runtime_error, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// The part of a surface that the game fills: all of it unless that is much wider or taller than a phone.
    static Rect Letterbox(int width, int height);

    /// False once the player has asked to close the window.
    bool PollEvents();

    /// Draws the loaded scenes and shows them, unless the window is minimised.
    void Present();

    /// Sleeps for what is left of this frame's time; a rate of zero or less means the usual 60.
    void WaitForNextFrame(int framesPerSecond);

private:
    /// SDL's video system, for as long as the window lives.
    struct Video {
        Video();
        ~Video();
    };

    void SetIcon(const std::string& path);
    void UpdateScreen();
    void Handle(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToScreen(Vec2 fractionsFromTopLeft) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Vec2 _points{1.0f};  // the window's size in the desktop's units, which are larger than pixels on a dense screen
    Vec2 _pixels{1.0f};
    Rect _content;
    bool _isOpen = true;
    std::chrono::steady_clock::time_point _frameEnd = std::chrono::steady_clock::now();
};

}  // namespace gobble
