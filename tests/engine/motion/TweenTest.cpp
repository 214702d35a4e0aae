/*
 * Checks tweens started from code and the scene components built on them. Each test starts tweens
 * on the Box made in SetUp, runs a counted number of frames, and compares values and completions;
 * thirty frames are half a second. Callbacks report through the shared counter, so a test can tell
 * a tween that finished from one that was killed or lost its target.
 */
#include "engine/motion/Rotator.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGroup.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("{Box: {position: [1, 2, 3], SpriteRenderer: {color: [1, 0, 0]}}, Owner: {}}");
        box = Object("Box").GetTransform();
    }

    Ref<Transform> box;
    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const auto& [name, ease] : Enumerators<Ease>()) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie a thousandth apart, so the bound allows a steep curve but
            // not a jump. The assertion ends the test at the first failure instead of repeating it
            // for the rest of the curve.
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.02f) << name << " at " << i;
        }
        if (name.starts_with("Out")) {
            EXPECT_GT(Eased(ease, 0.3f), 0.3f) << name;
        }
        if (name.starts_with("In")) {
            EXPECT_LT(Eased(ease, 0.3f), 0.3f) << name;
        }
    }
}

TEST_F(TweenTest, StartsFromWhatItFindsAfterItsDelayAndEndsOnTime) {
    Tween::MoveY(box, 10, 0.5f).With(Ease::Linear).After(0.5f).Then(count);
    RunFrames(15);
    // The box moves during the delay. Halfway through, the tween is at 5, which is right for a
    // start at 0; a start noted on creation would give 6.
    box->SetPosition({5, 0, 3});
    RunFrames(30);
    EXPECT_NEAR(box->Position().y, 5, 1e-3);
    RunFrames(14);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->Position(), Vec3(5, 10, 3));
    RunFrames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnlyRealTimeMovesWhileTheGameIsPaused) {
    Time::SetScale(0);
    SpriteRenderer& sprite = Get<SpriteRenderer>("Box");
    Tween::Scale(box, 2, 0.1f);
    Tween::Fade(sprite, 0, 0.1f).InRealTime();
    RunSeconds(0.2);
    EXPECT_EQ(box->LocalScale(), Vec3(1));
    EXPECT_EQ(sprite.color, (Color{1, 0, 0, 0}));
}

TEST_F(TweenTest, TheLaterTweenPrevailsAndOneOfNoLengthWaitsForTheFrame) {
    Tween::Scale(box, 5, 1);
    // Without length it could finish at once, but its callback must wait for the next frame, so
    // that the caller is never called back from inside its own statement.
    Tween::Scale(box, 2, 0).Then(count);
    EXPECT_EQ(completions, 0);
    RunFrames(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, APingPongComesBack) {
    // Four legs of half a second: after 90 frames the third has ended at 2, and the fourth leads
    // home to 1.
    const Tween pulse = Tween::Scale(box, 2, 0.5f).Repeat(4, LoopMode::PingPong);
    RunFrames(90);
    EXPECT_NEAR(box->LocalScale().x, 2, 1e-3);
    RunFrames(30);
    EXPECT_FALSE(pulse.IsRunning());
    EXPECT_EQ(box->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, KillingSparesOtherTargetsAndWorksFromACallback) {
    const Tween fade = Tween::Fade(Get<SpriteRenderer>("Box"), 0, 1);
    Tween::Scale(box, 2, 0.1f).Then([this] {
        ++completions;
        // Both scale tweens are due in the same frame, so the second must not complete after the
        // first has killed it. The fade belongs to the sprite, not to the transform, and goes on
        // until the whole object is named.
        Tween::KillAll(box);
    });
    Tween::Scale(box, 2, 0.1f).Then(count);
    RunSeconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(fade.IsRunning());
    Tween::KillAll(Object("Box"));
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTarget) {
    Tween::MoveY(box, 9, 0.1f).Then(Object("Owner"), count);
    Tween::Scale(box, 2, 0.5f).Then(count);
    // The first tween loses the owner of its callback; the second loses its target at 0.2 s,
    // before its end at 0.5 s.
    Object("Owner").Destroy();
    RunSeconds(0.2);
    Object("Box").Destroy();
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AThrowingTweenIsLoggedOnceAndStopsNoOther) {
    // It throws whenever it is updated, so a single log entry means it was dropped after the first
    // time.
    Tween::Value(box, 0, 1, 1, [](float) { throw Error("broken"); });
    Tween::Scale(box, 2, 0.1f).Then(count);
    RunSeconds(0.2);
    EXPECT_EQ(TakeLog(LogType::Exception).size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SceneAnimationsShareOneRestPoseAndRestartFromTheirStart) {
    LoadScene(R"(
Label:
  position: [0, 1]
  scale: 2
  TweenAnimation: {offset: {from: [0, 4]}, scale: {from: 0}, seconds: 0.5, playOnEnable: true}
  TweenAnimation#2: {id: Hide, offset: {to: [0, -4]}, seconds: 0.5, ease: Linear}
)",
              "Labels");
    const Transform& label = Object("Label").GetTransform();
    // No frame has run yet: the starting values apply as soon as the animation is enabled.
    EXPECT_EQ(label.LocalScale().x, 0);
    RunSeconds(0.6);
    EXPECT_EQ(label.LocalScale().x, 2);

    const Ref<TweenAnimation> hide = Object("Label").GetComponents<TweenAnimation>()[1];
    hide->Play();
    RunFrames(15);
    // Playing what already runs changes nothing, so the label stays halfway, at 1 - 2 = -1.
    hide->Play();
    EXPECT_NEAR(label.Position().y, -1, 1e-3);
    hide->Restart();
    RunFrames(30);
    // Measured from the rest position, 1 - 4 = -3. Taking the height at the restart for the rest
    // would end at -5.
    EXPECT_EQ(label.Position().y, -3);
    hide->Rewind();
    RunFrames(2);
    EXPECT_EQ(label.Position().y, 1);
}

TEST_F(TweenTest, OnACanvasAnAnimationKeepsToTheAnchorAndFadesTheGroup) {
    LoadScene(R"(
Screen:
  Canvas: {}
  children:
    Banner:
      TweenAnimation: {offset: {to: [0, 50]}, alpha: {to: 0.25}, seconds: 0.1, playOnEnable: true}
      RectTransform: {anchor: Top, position: [0, -100], size: [200, 80]}
      UiGroup: {}
)",
              "Screens");
    RunSeconds(0.2);
    EXPECT_EQ(Get<RectTransform>("Banner").AnchoredPosition(), Vec2(0, -50));
    EXPECT_EQ(Get<UiGroup>("Banner").alpha, 0.25f);
}

TEST_F(TweenTest, ARotatorSpinsOnlyWhileEnabled) {
    const Ref<Rotator> rotator = Object("Box").AddComponent<Rotator>();
    RunFrames(30);
    rotator->SetEnabled(false);
    RunFrames(30);
    // The first half second turns the box by 45 degrees; the second, while disabled, adds nothing.
    EXPECT_NEAR(box->EulerAngles().z, 45, 0.01);
}

}  // namespace
}  // namespace gobble
