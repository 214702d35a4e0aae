/*
 * Tests coroutines that a component runs over several frames: what they wait for, what stops them
 * and where their exceptions go. The fixture makes one owner, and the routines report by adding to
 * its notes and step count. A test starts routines on the owner, runs frames and compares the
 * notes, whose order also shows which wait ended first.
 */
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::ElementsAre;

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = SceneObject::Create("Owner")->AddComponent<Component>();
    }

    // Takes both arguments by value: the routine goes on after the call that made it, when
    // references to the caller's temporaries would dangle.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    // Has no end of its own, and counts until it is stopped with its owner.
    Routine CountSteps() {
        while (true) {
            co_await NextPhysicsStep();
            ++steps;
        }
    }

    Ref<Component> owner;
    std::vector<std::string> notes;
    int steps = 0;
};

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZeroAndRealTimeDoesNot) {
    Time::SetScale(0);
    owner->StartRoutine(NoteAfter(Seconds(0.5f), "game"));
    owner->StartRoutine(NoteAfter(RealSeconds(0.5f), "real"));
    owner->StartRoutine(CountSteps());
    RunFrames(29);
    EXPECT_TRUE(notes.empty());
    // The 30th frame completes the half second, at 60 frames a second.
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("real"));
    Time::SetScale(1);
    RunSeconds(0.5);
    EXPECT_THAT(notes, ElementsAre("real", "game"));
    // Half a second at 50 physics steps a second. The half second at scale zero added none.
    EXPECT_EQ(steps, 25);
}

TEST_F(RoutineTest, AStallIsNotCaughtUpWithAndASuspendedGameStandsStill) {
    owner->StartRoutine(CountSteps());
    // One frame of 30 seconds yields just 5 steps, a tenth of a second's worth, rather than 1500.
    Engine::RunFrame(30);
    EXPECT_EQ(steps, 5);
    owner->StartRoutine(NoteAfter(RealSeconds(0.1), "real"));
    Engine::SetSuspended(true);
    RunSeconds(1);
    EXPECT_EQ(steps, 5);
    // Suspension halts real-time waits too, unlike a time scale of zero.
    EXPECT_TRUE(notes.empty());
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotDetachedWaitsOrTimedCalls) {
    owner->StartRoutine(NoteAfter(NextFrame(), "routine"));
    owner->StartDetached(NoteAfter(NextFrame(), "detached"));
    owner->StartDetached(NoteAfter(NextFrame(), "stopped")).Stop();
    owner->CallAfter(0.1, [&] { notes.push_back("call"); });
    owner->GetObject().SetActive(false);
    // Activating the object again must not bring back the routine that deactivation ended.
    owner->GetObject().SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(notes, ElementsAre("detached", "call"));
}

TEST_F(RoutineTest, ARoutineOrTimedCallMayDestroyItsOwner) {
    owner->CallAfter(0, [&] { owner->GetObject().Destroy(); });
    // Passes the lambda itself instead of calling it. Its coroutine reaches the captures through
    // the closure, so StartDetached has to keep that closure alive until the routine ends.
    owner->StartDetached([this, note = std::string("a note that is too long for a small string")]() -> Routine {
        co_await NoteAfter(NextFrame(), note);
        owner->GetObject().Destroy();
        co_await NoteAfter(NextFrame(), "never");
    });
    RunFrames(3);
    EXPECT_FALSE(owner);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(RoutineTest, WhatANestedRoutineThrowsReachesItsCallerAndThenTheLog) {
    const auto failing = []() -> Routine {
        co_await NextFrame();
        throw Error("boom");
    };
    owner->StartRoutine([&]() -> Routine {
        try {
            co_await failing();
        } catch (const Error& error) {
            notes.push_back(error.what());
        }
        // Not caught this time: the exception ends the routine here and is logged, so the note
        // after it is never made.
        co_await failing();
        notes.push_back("never");
    });
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("boom"));
    EXPECT_THAT(TakeLog(LogType::Exception), ElementsAre("Error: boom"));
}

}  // namespace
}  // namespace gobble
