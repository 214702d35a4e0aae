/*
 * Checks that a film shows the right picture at the right time, is heard, and ends. The fixture
 * loads a scene in which a VideoImage shows the VideoPlayer of its own object; tests then advance
 * the engine and compare screen captures or the peak of the captured sound. Expected times rest on
 * a film of four seconds.
 */
#include <algorithm>

#include "engine/media/VideoPlayer.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace gobble {
namespace {

/// A film of four seconds that fills the screen pixel for pixel.
class VideoPlayerTest : public EngineTest {
protected:
    // Must stay equal to the canvas's referenceSize in LoadFilm, or the film would be scaled and
    // the pixel checks would fail.
    void Configure(EngineOptions& options) override { options.screenSize = {480, 272}; }

    VideoPlayer& LoadFilm(const std::string& fields) {
        LoadScene(R"(
Screen:
  Canvas: {referenceSize: [480, 272]}
  children:
    Film:
      RectTransform: {anchor: Fill}
      VideoImage: {player: .}
      VideoPlayer: )" +
                  fields);
        RunFrames(1);
        return Get<VideoPlayer>("Film");
    }

    // Looks at the positive side of the wave alone, which is enough to tell sound from silence.
    // The time must be long enough to yield a sample.
    static float Peak(float seconds) {
        RunSeconds(seconds);
        return std::ranges::max(AudioOutput::Capture(seconds));
    }
};

TEST_F(VideoPlayerTest, ShowsTheFrameOfTheMomentUprightAndInItsColours) {
    VideoPlayer& player = LoadFilm("{clip: video/ZN_1.ogv, loop: true}");
    player.Play();
    const Image first = Graphics::Capture();
    // Rows count from the bottom: 264 of 272 lies in the sky.
    EXPECT_THAT(first.At(8, 264), IsRgb(66, 172, 112)) << "sky";
    EXPECT_THAT(first.At(8, 8), IsRgb(40, 122, 86)) << "ground";

    RunFrames(1);
    Image watched;
    // Fourteen steps make 3.5 s, and the half second after them completes the four seconds of the
    // film.
    for (int step = 0; step < 14; ++step) {
        RunSeconds(0.25);
        watched = Graphics::Capture();
    }
    EXPECT_FALSE(watched.pixels == first.pixels);

    RunSeconds(0.5);
    EXPECT_TRUE(Graphics::Capture().pixels == first.pixels) << "the loop has come round";
    // The same moment as before, but reached without capturing on the way.
    RunSeconds(3.5);
    EXPECT_TRUE(Graphics::Capture().pixels == watched.pixels) << "skipping frames leads to the same picture";

    player.Stop();
    player.Play();
    EXPECT_TRUE(Graphics::Capture().pixels == first.pixels);
}

TEST_F(VideoPlayerTest, IsHeardUnlessMutedOrStoppedAndEndsWithItsFilm) {
    AudioOutput::OpenCapture();
    VideoPlayer& player = LoadFilm("{clip: video/ZN_1.ogv}");
    player.SetMuted(true);
    player.Play();
    EXPECT_EQ(Peak(1), 0);
    player.SetMuted(false);
    // Muting does not hold the film: 1 + 2.9 s leaves 0.1 s of it, which the next 0.2 s uses up.
    EXPECT_GT(Peak(2.9f), 0.02f);
    EXPECT_TRUE(player.IsPlaying());
    RunSeconds(0.2);
    EXPECT_FALSE(player.IsPlaying());

    player.Play();
    EXPECT_GT(Peak(0.3f), 0.02f);
    player.Stop();
    EXPECT_EQ(Peak(1), 0);
}

TEST_F(VideoPlayerTest, ADamagedFilmIsReportedOnceAndShowsNothing) {
    WriteAsset("video/Cut.ogv", Assets::Read("video/ZN_1.ogv").substr(0, 30000));
    VideoPlayer& player = LoadFilm("{clip: video/Cut.ogv, loop: true}");
    player.Play();
    // The film loops and several frames pass, yet the error may be logged just once.
    RunFrames(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(player.Picture());
    EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre(testing::HasSubstr("video/Cut.ogv")));
}

}  // namespace
}  // namespace gobble
