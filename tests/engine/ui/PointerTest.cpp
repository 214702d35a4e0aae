/*
 * Drives presses, drags, the wheel and focus changes through the input queue, and checks which
 * object hears them. A Listener component records the handler calls as words, while buttons and
 * toggles report through their subscribed events. The helpers of the base class run frames after
 * queuing a touch, so the outcome can be read as soon as they return.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/ScrollView.h"

namespace gobble {
namespace {

// The centre of the 540 by 960 screen, where objects without an anchor of their own in these
// scenes have their middle.
const Vec2 kMiddle(270, 480);

/// Writes down what it hears.
struct Listener : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    // Empties the record, so the next expectation sees just what came after this one.
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
};

class UiPointerTest : public UiTest {
protected:
    static Listener& Listen(std::string_view path) { return *Object(path).AddComponent<Listener>(); }
};

// Go covers pixels 220 to 320 across and 430 to 530 up. Sibling, 40 pixels wide, hides its middle
// but leaves a rim free. Popup's image is fully transparent, yet it still takes touches once the
// popup is active.
constexpr const char* kCoveredButton = R"(
Popup:
  active: false
  Canvas: {sortOrder: 1}
  UiImage: {color: "#00000000"}
Hud:
  Canvas: {}
  children:
    Go:
      RectTransform: {size: 200}
      Button: {}
      children: {Face: {UiImage: {}}}
    Sibling: {active: false, RectTransform: {size: 80}, UiImage: {}, UiGroup: {}}
)";

TEST_F(UiPointerTest, EveryPressEndsWithAnUpButOnlyOneLiftedOnTheButtonClicks) {
    LoadScene(kCoveredButton);
    Listener& listener = Listen("Go");
    Tap(kMiddle);
    EXPECT_EQ(listener.Take(), "down up click ");

    // The point (10, 10) is outside the button, so the release is heard without a click.
    Press(kMiddle);
    Lift({10, 10});
    EXPECT_EQ(listener.Take(), "down up ");

    // Losing focus ends the press although no finger was lifted, and regaining it adds no second
    // up.
    Press(kMiddle);
    InputQueue::Focus(false);
    RunFrames(2);
    InputQueue::Focus(true);
    RunFrames(1);
    EXPECT_EQ(listener.Take(), "down up ");

    Press(kMiddle);
    Object("Go").SetActive(false);
    Lift(kMiddle);
    EXPECT_EQ(listener.Take(), "down up ");

    Object("Go").SetActive(true);
    Press(kMiddle);
    // The listener is destroyed together with Go, so the reference must not be used from here on.
    // What remains to check is that the lift can be handled without its target.
    Object("Go").Destroy();
    RunFrames(1);
    Lift(kMiddle);
}

TEST_F(UiPointerTest, WhatIsInFrontSwallowsTheTap) {
    LoadScene(kCoveredButton);
    int clicks = 0;
    Get<Button>("Go").OnClick.Subscribe([&clicks] { ++clicks; });
    const auto clicksOfATap = [&clicks](Vec2 point) {
        Tap(point);
        return std::exchange(clicks, 0);
    };
    EXPECT_FALSE(HitTest::IsOverUi({10, 10}));

    Object("Popup").SetActive(true);
    EXPECT_EQ(clicksOfATap(kMiddle), 0);
    EXPECT_TRUE(HitTest::IsOverUi({10, 10}));
    EXPECT_FALSE(HitTest::TouchPointOf(Object("Go")));
    // Below the Hud's order, the popup is now behind the button and no longer takes its taps.
    Get<Canvas>("Popup").sortOrder = -1;
    EXPECT_EQ(clicksOfATap(kMiddle), 1);

    Object("Sibling").SetActive(true);
    EXPECT_EQ(clicksOfATap(kMiddle), 0);
    // The touch point is sought where Go is uncovered, so this tap lands on the rim around Sibling
    // and clicks.
    EXPECT_EQ(clicksOfATap(HitTest::TouchPointOf(Object("Go")).value()), 1);
    Get<UiGroup>("Sibling").blocksPointer = false;
    EXPECT_EQ(clicksOfATap(kMiddle), 1);

    // A suspended engine still delivers clicks.
    Engine::SetSuspended(true);
    EXPECT_EQ(clicksOfATap(kMiddle), 1);
    Get<Button>("Go").interactable = false;
    EXPECT_EQ(clicksOfATap(kMiddle), 0);
}

TEST_F(UiPointerTest, AToggleFlipsItsLookAndReportsOnlyChanges) {
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    Sound:
      RectTransform: {size: 200}
      Toggle: {onLook: OnLook, offLook: OffLook}
      children: {OnLook: {}, OffLook: {}}
)");
    std::vector<bool> reported;
    Toggle& toggle = Get<Toggle>("Sound");
    toggle.OnValueChanged.Subscribe([&reported](bool isOn) { reported.push_back(isOn); });
    // The toggle is on from the start, so this changes nothing and reports nothing. The tap turns
    // it off, which gives the one reported value.
    toggle.SetOn(true);
    Tap(kMiddle);
    EXPECT_TRUE(Object("OffLook").IsActive());
    EXPECT_FALSE(Object("OnLook").IsActive());
    toggle.SetOnSilently(true);
    EXPECT_TRUE(Object("OnLook").IsActive());
    EXPECT_EQ(reported, std::vector{false});
}

TEST_F(UiPointerTest, ADragScrollsInsteadOfClickingAndStopsAtTheEnds) {
    LoadScene(R"(
Ui:
  Canvas: {}
  children:
    List:
      RectTransform: {size: 400}
      ScrollView: {content: Content}
      children:
        Content:
          RectTransform: {anchor: FillTop, pivot: [0.5, 1]}
          ColumnLayout: {fitContent: true}
          children:
            First: {RectTransform: {size: 400}, UiImage: {}}
            Second: {RectTransform: {size: 400}, UiImage: {}}
            Third: {RectTransform: {size: 400}, UiImage: {}}
)");
    ScrollView& list = Get<ScrollView>("List");
    Listener& listener = Listen("First");
    EXPECT_FALSE(HitTest::TouchPointOf(Object("Second")));

    Press(kMiddle);
    // A finger that moves up 40 pixels takes the content along: First goes from 380 to 420.
    Move(kMiddle + Vec2(0, 40));
    ExpectBox("First", {170, 420, 200, 200});
    Lift(kMiddle + Vec2(0, 100));
    EXPECT_EQ(listener.Take(), "down up ");
    RunSeconds(3);
    EXPECT_EQ(list.VerticalPosition(), 0) << "a flick glides to the end";
    ExpectBox("Third", {170, 380, 200, 200});

    // The content is 600 pixels high in a view of 200, so it can scroll by 400. Centring Second
    // stops halfway, at 200, and the wheel then takes it back to the start.
    list.CenterOn(Object("Second").GetTransform());
    ExpectBox("Second", {170, 380, 200, 200});
    InputQueue::MouseMove(kMiddle);
    InputQueue::Wheel(50);
    RunFrames(1);
    ExpectBox("First", {170, 380, 200, 200});
}

TEST_F(UiPointerTest, APressReachesAColliderOnlyWhereNoCanvasCoversIt) {
    LoadScene(kCoveredButton);
    LoadScene(R"(
Eye: {position: [0, 0, -10], Camera: {}}
Chest: {position: [0, 3], BoxCollider: {}}
)",
              "World");
    Listener& listener = Listen("Chest");
    RunFrames(2);
    // The point must be found before the popup opens, since a covered object has none.
    const Vec2 point = HitTest::TouchPointOf(Object("Chest")).value();
    Tap(point);
    EXPECT_EQ(listener.Take(), "down up click ");
    Object("Popup").SetActive(true);
    Tap(point);
    EXPECT_EQ(listener.Take(), "");
}

}  // namespace
}  // namespace gobble
