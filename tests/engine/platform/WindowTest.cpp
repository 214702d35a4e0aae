/*
 * Checks how a window fits a phone-shaped screen into its own shape and passes mouse, key and quit
 * events on. The fixture picks SDL's offscreen driver before it starts video, since the hint is
 * read at that start. An event goes through SDL's queue, a poll and one frame before a test reads
 * the input. The last test does without the fixture, because it needs the search for a display to
 * fail.
 */
#include <cstdlib>

#include <SDL.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

class WindowTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Keeps the driver loaded to the end; what it holds would otherwise be reported as a leak.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
        ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0);
    }

    static void Send(Window& window, SDL_Event event) {
        SDL_PushEvent(&event);
        window.PollEvents();
        RunFrames(1);
    }

    static SDL_Event Press(int x, int y) {
        return {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
    }
};

TEST_F(WindowTest, OnlyShapesUnlikeAPhoneGetBars) {
    EXPECT_EQ(Window::Letterbox(540, 1170), (Rect{0, 0, 540, 1170}));
    EXPECT_EQ(Window::Letterbox(1080, 1920), (Rect{0, 0, 1080, 1920}));
    // Too wide: a height of 800 allows 800 * 9 / 16 = 450, and the other 1150 become two bars of
    // 575. The next is too tall: 180 * 20 / 9 = 400, with 300 above and below.
    EXPECT_EQ(Window::Letterbox(1600, 800), (Rect{575, 0, 450, 800}));
    EXPECT_EQ(Window::Letterbox(180, 1000), (Rect{0, 300, 180, 400}));
}

TEST_F(WindowTest, EventsReachInputInTheLetterboxedScreensPixels) {
    Window window({.width = 800, .height = 320});
    EXPECT_EQ(Screen::Size(), Vec2(180, 320));
    window.Present();

    Send(window, Press(100, 20));
    EXPECT_FALSE(Input::IsPointerHeld()) << "on a bar";
    // The screen starts at (800 - 180) / 2 = 310, so x = 320 is its pixel 10 with the centre 10.5.
    // Rows count from the bottom: 320 - 20.5 = 299.5.
    Send(window, Press(320, 20));
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_LT(glm::distance(Input::PointerPosition(), Vec2(10.5f, 299.5f)), 0.01f);

    for (const auto& [code, key] : {std::pair{SDLK_r, Key::R}, {SDLK_RETURN, Key::Enter}, {SDLK_LEFT, Key::Left}}) {
        Send(window, {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_TRUE(Input::WasKeyPressed(key));
    }
    EXPECT_TRUE(window.PollEvents());
    // Send already polls the quit event away, so the poll after it shows that the answer stays
    // false.
    Send(window, {.type = SDL_QUIT});
    EXPECT_FALSE(window.PollEvents());
}

TEST(WindowWithoutDesktop, SaysInOneLineWhatIsMissing) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    try {
        const Window window({});
        ADD_FAILURE() << "a window without a desktop";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot reach a display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
}

}  // namespace
}  // namespace gobble
