/*
 * Puts raw mouse, finger, wheel, key and focus events into InputQueue and checks what Input
 * reports once a frame has run. Events wait in the queue until then, so queuing alone changes
 * nothing. Phases of one finger that arrive together are spread over successive frames, which is
 * why the tests step frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

class InputTest : public EngineTest {
protected:
    /// Runs a frame and describes its touches as "fingerId phase x".
    std::string NextTouches() {
        // Indexed by the numeric value of the phase, so the order must match the enumerators.
        constexpr const char* kPhases[] = {"began", "moved", "still", "ended", "cancelled"};
        RunFrames(1);
        std::string text;
        for (const Touch& touch : Input::Touches()) {
            if (!text.empty()) text += ", ";
            text += fmt::format("{} {} {}", touch.fingerId, kPhases[static_cast<int>(touch.phase)], touch.position.x);
        }
        return text;
    }
};

TEST_F(InputTest, AFlickAndATapInsideOneFrameLoseNoPhase) {
    InputQueue::MouseDown({10, 0});
    InputQueue::MouseMove({20, 0});
    InputQueue::MouseUp({30, 0});
    InputQueue::MouseDown({50, 0});
    InputQueue::MouseUp({50, 0});
    EXPECT_TRUE(Input::Touches().empty());

    EXPECT_EQ(NextTouches(), "0 began 10");
    EXPECT_TRUE(Input::WasPointerPressed());
    EXPECT_EQ(Input::PointerPosition().x, 10);
    // The move to 20 and the release at 30 merge into one step, so the delta is 30 - 10 = 20. The
    // end follows a frame later.
    EXPECT_EQ(NextTouches(), "0 moved 30");
    EXPECT_EQ(Input::Touches()[0].delta.x, 20);
    EXPECT_EQ(NextTouches(), "0 ended 30");
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_FALSE(Input::IsPointerHeld());
    // The second press waits until the first touch has ended, then takes the same id.
    EXPECT_EQ(NextTouches(), "0 began 50");
    EXPECT_EQ(NextTouches(), "0 ended 50");
    EXPECT_EQ(NextTouches(), "");
    EXPECT_FALSE(Input::WasPointerReleased());
}

TEST_F(InputTest, FingersKeepTheirIdsAndTheOldestIsThePointer) {
    // The system's ids 901 and 77 become the small ids 0 and 1.
    InputQueue::FingerDown(901, {1, 0});
    InputQueue::FingerDown(77, {2, 0});
    EXPECT_EQ(NextTouches(), "0 began 1, 1 began 2");

    InputQueue::FingerUp(901, {1, 0});
    EXPECT_EQ(NextTouches(), "0 ended 1, 1 still 2");

    // Id 0 is free again and goes to the new finger, yet the list stays in order of arrival. The
    // pointer passes to finger 77, now the oldest, and as that one was already down no press is
    // reported.
    InputQueue::FingerDown(5, {3, 0});
    InputQueue::FingerMove(77, {4, 0});
    EXPECT_EQ(NextTouches(), "1 moved 4, 0 began 3");
    EXPECT_EQ(Input::PointerPosition().x, 4);
    EXPECT_FALSE(Input::WasPointerPressed());
}

TEST_F(InputTest, AHoveringMouseMovesThePointerWithoutTouching) {
    InputQueue::MouseMove({7, 8});
    // A release without a press before it makes no touch.
    InputQueue::MouseUp({7, 8});
    InputQueue::Wheel(1);
    InputQueue::Wheel(2);
    EXPECT_EQ(NextTouches(), "");
    EXPECT_EQ(Input::WheelDelta(), 3);
    RunFrames(1);
    EXPECT_EQ(Input::WheelDelta(), 0);
    EXPECT_EQ(Input::PointerPosition(), Vec2(7, 8));
}

TEST_F(InputTest, KeysReportEachPressOnce) {
    InputQueue::KeyDown(Key::R);
    InputQueue::KeyDown(KeyNamed("escape").value());
    // Down and up within one frame still count as a press, though the key is no longer held.
    InputQueue::KeyUp(Key::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::WasKeyPressed(KeyNamed("R").value()));
    EXPECT_TRUE(Input::WasKeyPressed(Key::Escape));
    EXPECT_FALSE(Input::IsKeyHeld(Key::Escape));

    // A second KeyDown without a KeyUp, as key repeat sends, keeps the key held but is no new
    // press.
    InputQueue::KeyDown(Key::R);
    RunFrames(1);
    EXPECT_FALSE(Input::WasKeyPressed(Key::R));
    EXPECT_TRUE(Input::IsKeyHeld(Key::R));
    EXPECT_FALSE(KeyNamed("?"));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    InputQueue::MouseDown({1, 0});
    InputQueue::KeyDown(Key::A);
    RunFrames(1);

    InputQueue::Focus(false);
    EXPECT_EQ(NextTouches(), "0 cancelled 1");
    EXPECT_TRUE(Input::WasPointerReleased());
    EXPECT_TRUE(Input::WasKeyReleased(Key::A));
    EXPECT_FALSE(Input::HasFocus());

    InputQueue::Focus(true);
    // This release belongs to a touch that was already cancelled, so it must add nothing.
    InputQueue::MouseUp({2, 0});
    EXPECT_EQ(NextTouches(), "");
}

}  // namespace
}  // namespace gobble
