#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Reflection.h"

namespace gobble {

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };
ENUM_NAMES(Clock, Game, Real)

/// The only source of time. The clocks move once a frame, so a run is fixed by its frame lengths.
class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame slows the game down instead of being caught up with.
    static constexpr float kLongestGameFrame = 0.1f;

    /// Seconds since the start. Inside a physics step, game time is that of the step.
    static double Now(Clock clock = Clock::Game);
    /// The length of this frame; inside a physics step, game time gives the step's length.
    static float Delta(Clock clock = Clock::Game);
    /// Real time at the start of this frame. Any thread may ask.
    static double RealtimeSinceStartup();
    static int64_t FrameCount();

    static bool IsInPhysicsStep();
    /// How far game time has run past the last physics step, as a fraction of a step.
    static float PhysicsStepFraction();

    static float Scale();
    static void SetScale(float scale);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// The device's calendar clock. In a simulated run it starts at a fixed date and follows real time.
    /// Any thread may ask.
    static std::chrono::system_clock::time_point WallNow();
    /// Moves the calendar clock, as a user who sets the device's time would.
    static void ShiftWallClock(double seconds);

private:
    friend class Engine;

    static void BeginFrame(double realSeconds, bool isSuspended);
    static bool BeginPhysicsStep();
    static void EndPhysicsStep();
};

}  // namespace gobble
