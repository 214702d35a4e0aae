/*
 * Loads small scenes onto one canvas and checks how the game's screen widgets behave through real
 * frames, input and drawing. The tests build their objects from inline YAML with LoadCanvas, act
 * on a component found by path, run frames, and then read scales, rectangles, captured pixels,
 * callback marks or the log. Sizes in the YAML are canvas units, of which two make one screen
 * pixel here, while input points and ScreenRectOf are in pixels.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Assets.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTest.h"
#include "game/screens/BaseButton.h"
#include "game/screens/LevelInfoWidget.h"
#include "game/screens/StateSwitcher.h"
#include "game/screens/TouchController.h"
#include "game/screens/TransitionController.h"
#include "game/screens/UIElement.h"
#include "game/screens/ViewUI.h"

namespace gobble::game {
namespace {

using testing::ElementsAre;

/// Puts objects on a canvas of 540 by 960, without the boot scene.
class UiBaseTest : public GameTest {
protected:
    // Half of 540 and half of 960, so a finger here lands on an object left at its default place
    // in the centre.
    static constexpr Vec2 kMiddle{270, 480};

    void SetUp() override { StartEngine(); }
    // The sampled points, the touch position and the expected rectangles in these tests are worked
    // out for this size and have to change with it.
    void Configure(EngineOptions& options) override { options.screenSize = {540, 960}; }

    // The children text is spliced into a YAML flow mapping, so it must be comma-separated "Name:
    // {...}" entries; an empty text gives a bare canvas. One frame is run before returning, so a
    // test starts from a canvas that has already been updated once.
    void LoadCanvas(const std::string& children) {
        LoadScene("Ui: {Canvas: {}, children: {" + children + "}}");
        RunFrames(1);
    }

    // Reads x alone, which is enough while the widgets scale evenly.
    static float ScaleOf(std::string_view path) { return Object(path).GetTransform().LocalScale().x; }
    static Rect BoxOf(std::string_view path) { return RectTransform::ScreenRectOf(Object(path).GetTransform()); }
};

TEST_F(UiBaseTest, EverySharedTemplateLoadsAndDrawsSomething) {
    LoadCanvas("");
    const std::vector<std::string> files = Assets::List("templates/ui");
    ASSERT_FALSE(files.empty());
    // Taken while the canvas is still empty, so a difference from it can only come from the
    // template added afterwards.
    const Image blank = Graphics::Capture();
    for (const std::string& file : files) {
        const Ref<SceneObject> object = Scenes::Template(file).Clone(Object("Ui").GetTransform());
        EXPECT_TRUE(Graphics::Capture().pixels != blank.pixels) << file;
        // Takes the template out of the picture again. Left active, it would make the next capture
        // differ from the blank one even if the next template drew nothing.
        object->SetActive(false);
    }
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(UiBaseTest, AHeldButtonGrowsAndLetsGoEvenIfItIsHiddenMeanwhile) {
    LoadCanvas("Go: {template: templates/ui/RoundButton.yaml, scale: 2}");
    // With game time stopped, the button can only grow and shrink on time that ignores the scale,
    // as it must on a paused screen.
    Time::SetScale(0);
    InputQueue::FingerDown(0, kMiddle);
    RunSeconds(0.2);
    EXPECT_TRUE(BaseButton::IsButtonDown);
    // The growth is relative to the button's own scale: 2 and a tenth of it make 2.2. A fixed
    // target of 1.1 would shrink this button.
    EXPECT_FLOAT_EQ(ScaleOf("Go"), 2.2f);

    // The finger lifts while the object is inactive, so the button has to drop the shared pressed
    // flag and its enlarged scale without relying on a release reaching it.
    Object("Go").SetActive(false);
    InputQueue::FingerUp(0, kMiddle);
    RunSeconds(0.2);
    EXPECT_FALSE(BaseButton::IsButtonDown);
    EXPECT_FLOAT_EQ(ScaleOf("Go"), 2);

    Object("Go").SetActive(true);
    // A disabled button is pressed while visible, which shows that Enabled alone keeps the shared
    // flag from being set.
    Get<BaseButton>("Go").Enabled = false;
    InputQueue::FingerDown(0, kMiddle);
    RunSeconds(0.2);
    EXPECT_FALSE(BaseButton::IsButtonDown);
}

TEST_F(UiBaseTest, ACaptionThatWasCutShortDoesNotComeBackUntilItIsShown) {
    LoadCanvas(
        "Caption: {template: templates/screens/parts/LevelCaption.yaml, LevelInfoWidget: {levelNumText: "
        "Ribbon/Title}}");
    LevelInfoWidget& caption = Get<LevelInfoWidget>("Caption");
    // The second round shows that a caption whose hiding was interrupted can still be shown in
    // full.
    for (int number = 1; number <= 2; ++number) {
        caption.Show(number);
        RunSeconds(0.5);
        EXPECT_EQ(ScaleOf("Ribbon"), 1);
        caption.Hide();
        // No frame runs between Hide and this line, so the hiding has had no time to play.
        // Switching the parent off and on must then leave the ribbon at scale 0, not at the 1 it
        // had before.
        Object("Ui").SetActive(false);
        Object("Ui").SetActive(true);
        RunFrames(1);
        EXPECT_EQ(ScaleOf("Ribbon"), 0);
    }
}

TEST_F(UiBaseTest, OnlyTheLastPopupOpenedIsDrawnAndTheOnesBeneathComeBackAsItCloses) {
    // A corner of the screen view, a corner of the overlay, the big popup beside the small one, and the middle.
    LoadCanvas(
        R"(Hud: {active: false, RectTransform: {anchor: BottomLeft, pivot: 0, size: 200}, UiImage: {color: "#FFFF00"},
                        ViewUI: {animsEnabled: false}},
                  Caption: {active: false, RectTransform: {anchor: TopLeft, pivot: [0, 1], size: 200},
                            UiImage: {color: "#0000FF"}, ViewUI: {animsEnabled: false, Layer: Overlay}},
                  Big: {active: false, RectTransform: {size: [800, 1200]}, UiImage: {color: "#00FF00"},
                        ViewUI: {animsEnabled: false, Layer: Popup}},
                  Small: {active: false, RectTransform: {size: 200}, UiImage: {color: "#FF0000"},
                          ViewUI: {animsEnabled: false, Layer: Popup}})");
    // Turns the screen into four letters, one per sampled point, after a frame that lets the last
    // Show or Hide take effect.
    const auto seen = [] {
        RunFrames(1);
        const Image picture = Graphics::Capture();
        std::string colours;
        // The points lie in Hud, Caption, Big alone, and Big with Small. Big is 400 by 600 pixels
        // around the middle, so it spans x 70 to 470 and misses both points at x = 50. Small spans
        // x 220 to 320, so it leaves x = 100 free.
        for (const auto& [x, y] : {std::pair(50, 50), {50, 910}, {100, 480}, {270, 480}}) {
            const Pixel pixel = picture.At(x, y);
            // Yellow has both red and green high, so green is checked within the red case: (255,
            // 255, 0) gives Y and (255, 0, 0) gives R. A dash means that none of the views is
            // drawn there.
            colours += pixel.r > 200 ? (pixel.g > 200 ? 'Y' : 'R') : pixel.g > 200 ? 'G' : pixel.b > 200 ? 'B' : '-';
        }
        return colours;
    };
    ViewUI& big = Get<ViewUI>("Big");
    ViewUI& small = Get<ViewUI>("Small");

    Get<ViewUI>("Hud").Show();
    Get<ViewUI>("Caption").Show();
    EXPECT_EQ(seen(), "YB--");
    big.Show();
    // An open popup takes the overlay caption off the screen, while the view on the screen layer
    // stays.
    EXPECT_EQ(seen(), "Y-GG");
    small.Show();
    // The third point goes blank, since Big is not merely drawn under Small but not drawn at all.
    EXPECT_EQ(seen(), "Y--R");
    small.Hide();
    EXPECT_EQ(seen(), "Y-GG");

    // Closed while covered, it stays closed.
    small.Show();
    big.Hide();
    EXPECT_EQ(seen(), "Y--R");
    small.Hide();
    // Small was the last popup open, so the overlay comes back and Big does not.
    EXPECT_EQ(seen(), "YB--");
    big.Show();
    // Opening Big again must also clear the covered state it was in when it was closed.
    EXPECT_EQ(std::pair(seen(), big.IsCovered()), std::pair(std::string("Y-GG"), false));
}

TEST_F(UiBaseTest, AStateSwitcherRefusesAnIndexOutOfRange) {
    LoadCanvas("Looks: {StateSwitcher: {states: [A, B]}, children: {A: {}, B: {}}}");
    StateSwitcher& switcher = Get<StateSwitcher>("Looks");
    // Play selects index 1, the second of the two states.
    EXPECT_EQ(switcher.SwitchTo(LevelState::Play), &Object("B"));
    // A refused call returns null and leaves the current state alone, so B is still the active one
    // after both refusals.
    EXPECT_FALSE(switcher.SwitchTo(2));
    EXPECT_FALSE(switcher.SwitchTo(LevelState::None));
    EXPECT_EQ(std::pair(Object("A").IsActive(), Object("B").IsActive()), std::pair(false, true));
    EXPECT_THAT(TakeLog(LogType::Error),
                ElementsAre(testing::HasSubstr("index = 2 (_states.Length = 2)"), testing::HasSubstr("index = -1")));
}

TEST_F(UiBaseTest, PanelsFollowTheSafeAreaAndTheirAnchorTarget) {
    LoadCanvas(R"(Safe: {RectTransform: {anchor: Fill}, SafeArea: {}},
                  Target: {RectTransform: {size: 400}},
                  Element: {RectTransform: {size: [80, 40]}, Widget: {}, UIElement: {}})");
    Screen::SetInsets({.bottom = 30, .top = 60});
    Get<UIElement>("Element").SetAnchor(Object("Target").GetTransform(), Vec2(20, 0), 1, 1, 1, 1);
    RunFrames(2);
    // The rectangle is x, y, width and height. The insets take 30 pixels below and 60 above, which
    // leaves 960 - 30 - 60 = 870 from y = 30 upwards.
    EXPECT_EQ(BoxOf("Safe"), (Rect{0, 30, 540, 870}));
    // Target is 200 pixels wide around (270, 480), so its upper right corner is (370, 580). The
    // offset of 20 units adds 10 pixels, and the 40 by 20 element is centred on (380, 580), which
    // puts its lower left corner at (360, 570).
    EXPECT_EQ(BoxOf("Element"), (Rect{360, 570, 40, 20}));

    Get<UIElement>("Element").SetAnchor(Object("Target").GetTransform());
    RunFrames(1);
    // Without further arguments the element is stretched over the target, which spans x 170 to
    // 370, with 5 pixels to spare on every side: 165 to 375.
    EXPECT_EQ(BoxOf("Element"), (Rect{165, 375, 210, 210}));
}

TEST_F(UiBaseTest, TheTouchRelayReportsMovesOnlyWhileShownAndPressed) {
    LoadCanvas("Touch: {template: templates/screens/Touch.yaml}");
    std::vector<std::string> heard;
    TouchController::EventOnTouchDown.Subscribe([&](Vec2 at) { heard.push_back(fmt::format("down {}", at.x)); });
    TouchController::EventOnTouchMove.Subscribe([&](Vec2 at) { heard.push_back(fmt::format("move {}", at.x)); });
    TouchController::EventOnTouchUp.Subscribe([&](Vec2 at) { heard.push_back(fmt::format("up {}", at.x)); });
    TouchController& relay = Get<TouchController>("Touch");
    relay.Initialize();
    // Tapped before Show, so nothing of this may turn up in the list.
    Player::Tap(kMiddle);

    relay.Show();
    InputQueue::MouseMove({10, 10});
    RunFrames(1);
    InputQueue::MouseDown({10, 10});
    RunFrames(1);
    // The move and the release are queued for the same frame, and both must be reported, the move
    // first.
    InputQueue::MouseMove({20, 10});
    InputQueue::MouseUp({20, 10});
    RunFrames(3);
    InputQueue::MouseMove({30, 10});
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("down 10", "move 20", "up 20"));
}

TEST_F(UiBaseTest, TheFadeCallsBackOnceAndAFadeInOutlastsAnEarlierFadeOut) {
    LoadCanvas("Fade: {template: templates/screens/Transition.yaml}");
    TransitionController& fade = Get<TransitionController>("Fade");
    fade.Initialize();
    // The fade must run on unscaled time, since it has to finish while the game is paused.
    Time::SetScale(0);
    std::string calls;
    // Makes a callback that appends its mark, so the final string shows both which callbacks ran
    // and in what order.
    const auto note = [&](char mark) { return [&calls, mark] { calls += mark; }; };

    // The second callback replaces the first, so "a" must never appear. A duration of zero ends
    // the fade inside the call, which is why the next line can check for black without running a
    // frame.
    fade.OnShowComplete(note('a')).OnShowComplete(note('b')).Show(0.0f);
    EXPECT_TRUE(fade.IsBlack());
    fade.Hide();
    RunSeconds(0.1);
    EXPECT_TRUE(fade.Active && !fade.IsBlack());
    // Starts while the fade-out is still under way. The end of that older fade must not switch the
    // black image off under the new one.
    fade.Show();
    RunSeconds(0.3);
    EXPECT_TRUE(fade.IsBlack() && Object("Black").IsActive());

    // While blocked, Hide neither fades nor calls back, but its callback "c" is kept for the next
    // Hide that goes through.
    fade.BLOCK(true);
    fade.OnHideComplete(note('c')).Hide();
    RunSeconds(0.3);
    EXPECT_EQ(calls, "b");
    fade.BLOCK(false);
    // An invisible Show ends at once, and so does the Hide after it: no frame runs before the
    // check, yet "d" and then the kept "c" have been called.
    fade.OnShowComplete(note('d')).Show(/*invisible=*/true);
    fade.Hide();
    EXPECT_EQ(calls, "bdc");
    EXPECT_FALSE(fade.Active || Object("Black").IsActive());
}

}  // namespace

}  // namespace gobble::game
