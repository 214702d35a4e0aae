/*
 * Keeps a real and a game clock that advance once a frame, and cuts game time into fixed physics
 * steps. After BeginFrame, BeginPhysicsStep grants steps until they have caught up with game time.
 * EndPhysicsStep must close each one, or game time would go on reading as that of the step.
 */
#include "engine/scene/Time.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/scene/Engine.h"

namespace gobble {
namespace {

constexpr double kStep = 0.02;  // Time::kPhysicsStep without the rounding of a float
// Summed frame lengths can land a hair short of a multiple of the step; without this slack the
// step would wait for the next frame.
constexpr double kStepTolerance = 1e-9;
constexpr std::chrono::sys_seconds kSimulatedStart =
    std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(9);

// The clock counts nanoseconds in 64 bits, some 292 years either way of 1970; a shift is kept well within that.
constexpr double kLongestShift = 100 * 365.25 * 24 * 60 * 60;  // seconds

std::atomic<double> realTime = 0;
std::atomic<double> wallShift = 0;
double gameTime = 0;
float realDelta = 0;
float gameDelta = 0;
float timeScale = 1;
int64_t frameCount = 0;
int64_t stepCount = 0;
bool isInStep = false;
int targetFrameRate = 60;

double StepTime() {
    // Multiplying the count, instead of adding up steps, keeps rounding errors from piling up.
    return static_cast<double>(stepCount) * kStep;
}

}  // namespace

double Time::Now(Clock clock) {
    if (clock == Clock::Real) return realTime;
    return isInStep ? StepTime() : gameTime;
}

float Time::Delta(Clock clock) {
    if (clock == Clock::Real) return realDelta;
    return isInStep ? kPhysicsStep : gameDelta;
}

double Time::RealtimeSinceStartup() {
    return realTime;
}

int64_t Time::FrameCount() {
    return frameCount;
}

bool Time::IsInPhysicsStep() {
    return isInStep;
}

float Time::PhysicsStepFraction() {
    // With game time at 0.05, steps have run up to 0.04, which gives 0.5. The clamp covers a step
    // that the tolerance granted just ahead of game time.
    return static_cast<float>(std::clamp((gameTime - StepTime()) / kStep, 0.0, 1.0));
}

float Time::Scale() {
    return timeScale;
}

void Time::SetScale(float scale) {
    timeScale = std::max(0.0f, scale);
}

int Time::TargetFrameRate() {
    return targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = std::max(1, framesPerSecond);
}

std::chrono::system_clock::time_point Time::WallNow() {
    using namespace std::chrono;
    const auto toDuration = [](double seconds) { return round<microseconds>(duration<double>(seconds)); };
    if (Engine::IsSimulated()) return kSimulatedStart + toDuration(realTime + wallShift);
    return system_clock::now() + toDuration(wallShift);
}

void Time::ShiftWallClock(double seconds) {
    // NaN would pass through the clamp and stay in the shift for good.
    if (std::isnan(seconds)) return;
    wallShift = std::clamp(wallShift + seconds, -kLongestShift, kLongestShift);
}

void Time::BeginFrame(double realSeconds, bool isSuspended) {
    // The cap comes before the scale: a frame of 0.5 seconds at scale 2 adds 0.1 * 2 = 0.2 to game
    // time, while real time gets the full 0.5.
    const double gameSeconds = isSuspended ? 0 : std::min<double>(realSeconds, kLongestGameFrame) * timeScale;
    realTime += realSeconds;
    gameTime += gameSeconds;
    realDelta = static_cast<float>(realSeconds);
    gameDelta = static_cast<float>(gameSeconds);
    ++frameCount;
}

bool Time::BeginPhysicsStep() {
    if (StepTime() + kStep > gameTime + kStepTolerance) return false;
    ++stepCount;
    isInStep = true;
    return true;
}

void Time::EndPhysicsStep() {
    isInStep = false;
}

}  // namespace gobble
