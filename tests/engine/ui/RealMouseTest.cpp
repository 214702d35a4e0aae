#include <SDL.h>

#include "UiTest.h"
#include "engine/platform/Window.h"
#include "engine/ui/Button.h"
#include "support/VirtualDisplay.h"

namespace gobble {
namespace {

using UiRealMouseTest = UiTest;

TEST_F(UiRealMouseTest, AClickPressesAButtonUnlessItIsCovered) {
    const VirtualDisplay display(540, 960);
    ASSERT_TRUE(display.IsRunning()) << "Xvfb did not start";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // as the window has it, since the library is loaded first here
    // Keeps the driver loaded to the end; what it holds would otherwise be reported as a leak.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0);
    Window window({.width = 540, .height = 960});
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    Go: {RectTransform: {anchor: TopLeft, position: [200, -200], size: 200}, UiImage: {}, Button: {}}
    Cover: {active: false, UiImage: {}}
)");
    int clicks = 0;
    Get<Button>("Go").OnClick.Subscribe([&clicks] { ++clicks; });
    const auto click = [&window] {
        ASSERT_EQ(std::system("xdotool mousemove 100 100 click 1"), 0);
        ASSERT_TRUE(RunUntil([&window] {
            window.PollEvents();
            window.WaitForNextFrame(60);
            return Input::WasPointerReleased();
        }));
    };
    window.Present();

    click();
    EXPECT_EQ(clicks, 1);
    Object("Cover").SetActive(true);
    click();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace gobble
