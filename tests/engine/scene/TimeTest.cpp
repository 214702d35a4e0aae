#include <chrono>
#include <limits>

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using namespace std::chrono;

using TimeTest = EngineTest;

// However far a clock is set, its moment stays within reach of the nanoseconds that it is counted in.
TEST_F(TimeTest, TheWallClockMovesAtMostACenturyEitherWay) {
    const system_clock::time_point start = Time::WallNow();
    constexpr auto kCentury = duration<double>(100 * 365.25 * 24 * 60 * 60);
    const double shifts[] = {1e26, 1e26, -1e26, std::numeric_limits<double>::quiet_NaN()};
    const duration<double> expected[] = {kCentury, kCentury, -kCentury, -kCentury};
    for (int i = 0; i < 4; ++i) {
        Time::ShiftWallClock(shifts[i]);
        EXPECT_NEAR(duration<double>(Time::WallNow() - start).count(), expected[i].count(), 1) << shifts[i];
    }
    Time::ShiftWallClock(1e26);
    Time::ShiftWallClock(-60);
    EXPECT_NEAR(duration<double>(Time::WallNow() - start).count(), kCentury.count() - 60, 1);
}

}  // namespace
}  // namespace gobble
