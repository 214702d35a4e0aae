/*
 * Shows tracks on an indicator from a small scene and follows its markers, its target and its line
 * as a replay would move them on. `ShowTrack` builds markers and line from the track's points.
 * `UpdateTrack` then shortens the line and `RemoveMissedStepPoints` hides markers, both by an
 * index into those points, and `Clear` removes everything before another track is shown.
 */
#include "app/Application.h"
#include "engine/render/LineRenderer.h"
#include "game/solution/TrackIndicator.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

class TrackIndicatorTest : public EngineTest {
protected:
    void Install(EngineOptions options) override { InstallApplication(std::move(options)); }

    // The reference returned belongs to the loaded scene and is good for as long as that scene is.
    TrackIndicator& Show(std::vector<Vec2> track) {
        LoadScene(R"(
Indicator:
  TrackIndicator: {stepPointTemplate: templates/solution/StepPoint.yaml, stepParent: Steps,
                   lineTemplate: templates/solution/TrackLine.yaml}
  children:
    Steps: {}
)");
        TrackIndicator& indicator = Get<TrackIndicator>("Indicator");
        indicator.ShowTrack(track);
        return indicator;
    }

    static std::vector<float> Xs(const std::vector<Vec3>& points) {
        std::vector<float> xs;
        for (const Vec3& point : points) xs.push_back(point.x);
        return xs;
    }
};

TEST_F(TrackIndicatorTest, AStraightTrackGetsEvenMarkersAndTheSecondIsTheTarget) {
    TrackIndicator& indicator = Show({{0, 0}, {3, 0}});
    const std::vector<StepIndexatorItem>& items = indicator.StepItems();
    // A length of 3 in steps of 0.75 makes four steps, and so five markers.
    ASSERT_EQ(items.size(), 5u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(items[i].Position.x, 0.75f * static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(items[i].StepObject->Position().x, 0.75f * static_cast<float>(i), 1e-5f);
        // An index of -1 means that the marker stands for no track point. Here even the last
        // marker has it, though it lies on the track's end.
        EXPECT_EQ(items[i].TrackPositionIndex, i == 0 ? 0 : -1);
    }
    EXPECT_EQ(indicator.StepPointTarget(), items[1].StepObject);
    EXPECT_EQ(Xs(indicator.Line()->points), std::vector<float>{3});
    EXPECT_FLOAT_EQ(indicator.Line()->startColor.a, 0.9f);
}

TEST_F(TrackIndicatorTest, AOnePointTrackIsItsOwnTarget) {
    TrackIndicator& indicator = Show({{1, 2}});
    ASSERT_EQ(indicator.StepItems().size(), 1u);
    EXPECT_EQ(indicator.StepPointTarget(), indicator.StepItems()[0].StepObject);
    EXPECT_EQ(indicator.Line()->points.size(), 1u);
}

TEST_F(TrackIndicatorTest, MarkersSpreadEvenlyOverABentTrack) {
    // The 0.75 steps give 0, 0.75 and 1.5 along x, and the last becomes the track's end: the middle one then moves
    // to half the way through the three, 0.845 from the start.
    const std::vector<Vec2> markers = TrackIndicator::StepPositions({{0, 0}, {1.6f, 0}, {1.6f, 0.4f}}, 0.75f);
    ASSERT_EQ(markers.size(), 3u);
    // The middle marker moves along the straight line from (0.75, 0) to the end and not along the
    // bend. It has 0.095 of that line's 0.939 to go, which lifts it to y = 0.04 where the track
    // itself is still at y = 0.
    EXPECT_NEAR(markers[1].x, 0.8357f, 1e-3f);
    EXPECT_NEAR(markers[1].y, 0.0403f, 1e-3f);
    EXPECT_EQ(markers.back(), Vec2(1.6f, 0.4f));
}

TEST_F(TrackIndicatorTest, TheLineShrinksOnlyForward) {
    std::vector<Vec2> track;
    for (int i = 0; i < 12; ++i) track.emplace_back(static_cast<float>(i), 0);
    TrackIndicator& indicator = Show(track);
    std::vector<Vec3>& line = indicator.Line()->points;
    // The line has a vertex for every fifth point, and its last one is the track's end: points 0,
    // 5 and 11 of the twelve.
    EXPECT_EQ(Xs(line), (std::vector<float>{0, 5, 11}));

    // 6 / 5 = 1, so one vertex is dropped and the first one left moves from 5 to 6. At 8 the
    // quotient is still 1, and that vertex just moves on.
    indicator.UpdateTrack(6);
    EXPECT_EQ(Xs(line), (std::vector<float>{6, 11}));
    indicator.UpdateTrack(6);
    indicator.UpdateTrack(3);
    EXPECT_EQ(Xs(line), (std::vector<float>{6, 11}));
    indicator.UpdateTrack(8);
    EXPECT_EQ(Xs(line), (std::vector<float>{8, 11}));
}

TEST_F(TrackIndicatorTest, ATrimAsLongAsTheLineEmptiesIt) {
    std::vector<Vec2> track;
    for (int i = 0; i < 12; ++i) track.emplace_back(static_cast<float>(i), 0);
    TrackIndicator& indicator = Show(track);
    indicator.UpdateTrack(11);  // 11 / 5 = 2 places, of three vertices
    EXPECT_EQ(Xs(indicator.Line()->points), std::vector<float>{11});

    indicator.Clear();
    indicator.ShowTrack(track);
    // Index 15 is past the track's last point, 11, and no vertex is left that could be moved
    // there.
    indicator.UpdateTrack(15);  // 3 places, of three vertices
    EXPECT_TRUE(indicator.Line()->points.empty());
}

TEST_F(TrackIndicatorTest, PassingMarkersHidesThemAndMovesTheTargetOn) {
    std::vector<Vec2> track;
    for (int i = 0; i <= 30; ++i) track.emplace_back(0.1f * static_cast<float>(i), 0);
    TrackIndicator& indicator = Show(track);
    // A copy, so that the markers can still be looked at whatever the calls below do to the
    // indicator's own list.
    const std::vector<StepIndexatorItem> items = indicator.StepItems();
    ASSERT_EQ(items.size(), 5u);
    // With an index of -1 the call on marker 3 would name no track point and prove nothing.
    ASSERT_GE(items[3].TrackPositionIndex, 0);

    indicator.RemoveMissedStepPoints(-5);  // no marker stands for it
    EXPECT_EQ(indicator.StepPointTarget(), items[1].StepObject);

    indicator.RemoveMissedStepPoints(items[3].TrackPositionIndex);
    EXPECT_FALSE(items[3].StepObject->GetObject().IsActive());
    EXPECT_FALSE(items[4].StepObject->GetObject().IsActive());
    EXPECT_TRUE(items[2].StepObject->GetObject().IsActive());
    // Marker 4 was the last of the row, so with it hidden there is nothing left to aim at.
    EXPECT_FALSE(indicator.StepPointTarget());

    indicator.Clear();
    RunFrames(1);
    EXPECT_EQ(Object("Steps").GetTransform().ChildCount(), 0);
    EXPECT_FALSE(indicator.Line());
}

}  // namespace
}  // namespace gobble::game
