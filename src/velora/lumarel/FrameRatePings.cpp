/*
 * Turns the frame counter that `Lumarel::OnFrame` raises into one frame-rate sample a second and
 * sends the samples in batches. A batch goes out at the twentieth second or as soon as a level
 * starts or ends.
 */
#include "velora/lumarel/FrameRatePings.h"

#include <vector>

#include <fmt/format.h>

#include "engine/scene/Time.h"
#include "velora/lumarel/Lumarel.h"

namespace gobble::velora {
namespace {

constexpr float kSampleInterval = 1.0f;  // real seconds
constexpr int kSamplesPerPing = 20;

void SendPing(const std::vector<int>& samples, bool wasInLevel) {
    const LumarelSavedSettings& saved = Lumarel::lumarelSavedSettings;
    Lumarel::SendFPSEvent("ping", wasInLevel ? saved.level : 0, wasInLevel ? saved.stage : 0,
                          fmt::format("[{}]", fmt::join(samples, ",")));
}

}  // namespace

Routine SendFrameRatePings() {
    std::vector<int> samples;
    int samplesSincePing = 0;
    while (true) {
        const double sampleStart = Time::Now(Clock::Real);
        const bool wasInLevel = Lumarel::_level_started;
        Lumarel::framesCountFPS = 0;
        co_await RealSeconds(kSampleInterval);

        const double elapsed = Time::Now(Clock::Real) - sampleStart;
        // Divides by the time really passed, as the wait can overshoot: 61 frames in 1.02 s give
        // 59.
        const int sample = elapsed > 0.0 ? static_cast<int>(Lumarel::framesCountFPS / elapsed) : 0;
        const bool hasChanged = wasInLevel != Lumarel::_level_started;
        // Sends before the current sample is added, so that sample opens the next batch. The first
        // full ping therefore holds 19 samples and an unbroken successor 20.
        if (++samplesSincePing >= kSamplesPerPing || hasChanged) {
            SendPing(samples, wasInLevel);
            samples.clear();
            samplesSincePing = 0;
        }
        // A second that straddles a level change belongs to neither side and is dropped.
        if (!hasChanged) samples.push_back(sample);
    }
}

}  // namespace gobble::velora
