/*
 * Pins down the rounding, ties and limits of the numeric helpers: random numbers, interpolation,
 * angles, rectangles and the frame rate display. The random cases run on the engine fixture; the
 * others need no engine.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "moxwork/utils/MoxAngle.h"
#include "moxwork/utils/MoxFpsCounter.h"
#include "moxwork/utils/MoxMath.h"
#include "moxwork/utils/MoxRandom.h"
#include "moxwork/utils/MoxRect.h"
#include "support/EngineTest.h"

namespace gobble::mox {
namespace {

using MoxRandomTest = EngineTest;

TEST_F(MoxRandomTest, IntegerBoundsComeUpHalfAsOften) {
    constexpr int kDraws = 20000;
    std::map<int, double> share;
    // The bounds are given in reverse and both can come up. The odds are those of rounding an even
    // draw from 1 to 3: 1 to 1.5 gives 1, a quarter of the span, and 1.5 to 2.5 gives 2, half of
    // it.
    for (int i = 0; i < kDraws; ++i) share[MoxRandom::Range(3, 1)] += 1.0 / kDraws;
    ASSERT_EQ(share.size(), 3u);
    EXPECT_NEAR(share[1], 0.25, 0.02);
    EXPECT_NEAR(share[2], 0.5, 0.02);
    EXPECT_EQ(MoxRandom::Range(5, 5), 5);
}

TEST_F(MoxRandomTest, IdStartsWithTheUnixTime) {
    const std::string seconds = std::to_string(DateTime::UtcNow().UnixSeconds());
    EXPECT_THAT(MoxRandom::GetGuid(), testing::MatchesRegex(seconds + "(-[0-9]{1,7}){2}"));
}

TEST(MoxMath, SettlesTiesAndExtrapolates) {
    // 4 and 6 are equally near to 5, and the later argument wins.
    EXPECT_EQ(MoxMath::Closest(5, 4, 6), 6);
    EXPECT_FALSE(MoxMath::InRange(1, 1, 2));
    EXPECT_EQ(MoxMath::Limit(-7, 3), -3);
    // Nothing is clamped here: -80 + 1.5 * 80 = 40, beyond the target range.
    EXPECT_EQ(MoxMath::Remap(1.5f, 0, 1, -80, 0), 40);
    EXPECT_EQ(MoxMath::LerpClamped(2, 4, 1.5f), 4);
    // A width over its limit sets the scale, even if the height stays over its own: 200 to 100
    // halves 400 to 200. Below, the width fits, so the height decides: 400 to 100 is a quarter,
    // and 50 becomes 12.5.
    EXPECT_EQ(MoxMath::Resize(200, 400, 100, 100), Vec2(100, 200));
    EXPECT_EQ(MoxMath::Resize(50, 400, 100, 100), Vec2(12.5f, 100));
}

TEST(MoxAngle, TakesTheShortWayRound) {
    EXPECT_EQ(MoxAngle::Normalize(550), -170);
    EXPECT_EQ(MoxAngle::Normalize(-190), 170);
    // The short way from 170 to -150 is 40 degrees up through 180. Half of it leads to 190, which
    // is -170.
    EXPECT_EQ(MoxAngle::LerpDeg(170, -150, 0.5f), -170);
    EXPECT_TRUE(MoxAngle::Area(355 * MoxAngle::DegToRad, 4 * MoxAngle::DegToRad, 10));
    EXPECT_TRUE(MoxMath::Equal(MoxAngle::RotateAroundDeg({2, 1}, {1, 1}, 90), Vec2(1, 2), 1e-5f));
}

TEST(MoxRect, EdgesAreInsideAndFollowTheSize) {
    MoxRect rect(0, 0, 2, 1);
    EXPECT_TRUE(rect.IsInside(2, 1));
    EXPECT_FALSE(rect.IsInside(2.0001f, 0.5f));
    rect.SetWidth(3);
    EXPECT_EQ(rect.Right(), 3);
    rect.SetHeight(-1);
    EXPECT_FALSE(rect.IsInside(1, -0.5f));
}

TEST(MoxFpsCounter, StartsHighAndSettles) {
    Culture::SetCurrent({});
    MoxFpsCounter counter;
    counter.Update(0.016f);
    // The first frame counts for a tenth: 16 ms shows as 1.6 ms, and 1000 / 1.6 = 625. After 200
    // more frames the average has reached 16 ms, which is 62.5 frames per second.
    EXPECT_EQ(counter.MsStr() + " " + counter.FpsStr(), "1.6 625.0");
    for (int frame = 0; frame < 200; ++frame) counter.Update(0.016f);
    EXPECT_EQ(counter.FpsStr(), "62.5");
}

}  // namespace
}  // namespace gobble::mox
