/*
 * Checks how an Animator drives the objects below it from states described in YAML. SetUp writes
 * one animation file and a small scene; a test then plays a state, runs frames of a sixtieth of a
 * second, and looks at the position, sprite, colour and activity of the children. Events reach the
 * Listener on the animator's own object, which counts them. Further scenes are loaded under names
 * of their own, so that the Box stays alive beside them.
 */
#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"

namespace gobble {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Counts the events of an animation.
class Listener final : public Component {
public:
    int calls = 0;
    Action react;

    void Hear() {
        ++calls;
        RunOnce(react);
    }

    SCENE_FIELDS(Listener, Hear)
};

class AnimatorTest : public EngineTest {
protected:
    // The order matters: the scene names both the Listener type and the animation file, so these
    // have to exist before it is loaded.
    void SetUp() override {
        EngineTest::SetUp();
        ComponentTypes::Register<Listener>();
        // Offsets are added to the rest position, and an ease written beside a key shapes the way
        // to that key. Open has no seconds of its own; its last key and event at 1 make it one
        // second long.
        WriteAsset("animations/Box.yaml", R"(
default: Idle
states:
  Idle: {}
  Open:
    ease: Linear
    tracks:
      Lid:
        offset: {0: 0, 0.5: [0, 2], 1 InQuad: [0, 6]}
        alpha: 0.5
        sprite: {0: art/effects/dot.svg, 0.4: art/effects/star.svg}
      Glow: {active: {0: false, 0.4: true}}
    events: {1: Hear}
  Knock: {next: Idle, events: {0.2: Hear}}
  Tick: {loop: true, seconds: 0.25, events: {0: Hear, 0.25: Hear}}
)");
        LoadScene(R"(
Box:
  Animator: {animations: animations/Box.yaml}
  Listener: {}
  children:
    Lid: {position: [1, 1, -1], SpriteRenderer: {}}
    Glow: {active: false}
)");
        animator = Get<Animator>("Box");
        listener = Get<Listener>("Box");
    }

    static Vec3 LidPosition() { return Object("Lid").GetTransform().LocalPosition(); }

    Ref<Animator> animator;
    Ref<Listener> listener;
};

TEST_F(AnimatorTest, BlendsItsKeysHoldsTheLastAndCallsItsEventOnce) {
    animator->Play("Open");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    RunFrames(15);
    // Fifteen frames are 0.25 s, halfway to the key at 0.5: an offset of 1 on top of the resting
    // height of 1.
    EXPECT_NEAR(LidPosition().y, 2, 1e-3);
    EXPECT_FALSE(Object("Glow").IsActive());
    const Asset<Sprite> firstSprite = Get<SpriteRenderer>("Lid").sprite;

    animator->speed = 2;
    RunFrames(15);
    EXPECT_NEAR(animator->NormalizedTime(), 0.75, 1e-3);
    // At double speed the state is now at 0.75. InQuad halfway from 2 to 6 gives 2 + 4 * 0.25 = 3,
    // plus the resting 1.
    EXPECT_NEAR(LidPosition().y, 4, 1e-3);
    EXPECT_TRUE(Object("Glow").IsActive());
    EXPECT_NE(Get<SpriteRenderer>("Lid").sprite, firstSprite);
    EXPECT_EQ(listener->calls, 0);

    RunSeconds(1);
    EXPECT_EQ(LidPosition(), Vec3(1, 7, -1));
    EXPECT_GT(animator->NormalizedTime(), 1);
    EXPECT_EQ(listener->calls, 1);
}

TEST_F(AnimatorTest, AnotherStateOrDisablingPutsEverythingBack) {
    // Disabling has to come last, because nothing enables the animator again.
    const Action ways[] = {[this] { animator->Play("Idle"); }, [this] { animator->SetEnabled(false); }};
    for (const Action& leave : ways) {
        animator->Play("Open");
        RunSeconds(0.5);
        leave();
        RunFrames(1);
        EXPECT_EQ(animator->StateName(), "Idle");
        EXPECT_EQ(LidPosition(), Vec3(1, 1, -1));
        EXPECT_EQ(Get<SpriteRenderer>("Lid").color, kWhite);
        EXPECT_FALSE(Get<SpriteRenderer>("Lid").sprite);
        EXPECT_FALSE(Object("Glow").IsActive());
    }
}

TEST_F(AnimatorTest, GoesOnToTheNextStateUnlessAnEventChoseAnother) {
    animator->Play("Knock");
    RunSeconds(0.3);
    EXPECT_EQ(animator->StateName(), "Idle");
    EXPECT_GE(animator->NormalizedTime(), 1);

    // The event falls on the very end of Knock, where the change to Idle is due as well. The state
    // chosen by the event must win.
    listener->react = [this] { animator->Play("Open"); };
    animator->Play("Knock");
    RunSeconds(0.3);
    EXPECT_EQ(animator->StateName(), "Open");
}

TEST_F(AnimatorTest, ALoopMissesNoEventEvenWhenAFrameSpansSeveralRuns) {
    // A frame covers 37 / 60 s, about two and a half runs of Tick, so events must be gathered
    // across runs rather than once a frame.
    animator->speed = 37;
    animator->Play("Tick");
    RunFrames(3);  // 1.85 s: eight starts and seven ends
    EXPECT_EQ(listener->calls, 15);
}

TEST_F(AnimatorTest, TheOuterAnimatorPrevailsUntilItIsDisabled) {
    LoadScene(R"(
Face:
  Animator: {animations: {default: A, states: {A: {tracks: {Mouth: {scale: 2}}}}}}
  children:
    Mouth:
      Animator: {animations: {default: B, states: {B: {tracks: {.: {scale: 3}}}}}}
)",
              "Faces");
    RunFrames(1);
    EXPECT_EQ(Object("Mouth").GetTransform().LocalScale().x, 2);
    Get<Animator>("Face").SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Object("Mouth").GetTransform().LocalScale().x, 3);
}

TEST_F(AnimatorTest, WhatIsMissingIsLoggedByName) {
    animator->Play("Dance");
    LoadScene("A: {Animator: {animations: {default: S, states: {S: {tracks: {Hat: {scale: 2}}, events: {0: Sing}}}}}}",
              "Faulty");
    RunFrames(3);
    // Three frames pass, but each missing name is logged a single time.
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Dance"), HasSubstr("Hat"), HasSubstr("Sing")));
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, AWrongFileIsRefusedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"{next: Nowhere}", "Nowhere"},
        {"{loop: true}", "length"},
        {"{tracks: {.: {size: 1}}}", "size"},
        {"{tracks: {.: {scale: {1: 1, 0.5: 2}}}}", "rise"},
        {"{tracks: {.: {scale: {1 Wobbly: 1}}}}", "Wobbly"},
        {"{seconds: 1, events: {2: Hear}}", "after the end"},
    };
    for (const auto& [state, cause] : cases) {
        // The faulty state stands on the second line, which is the line the message must name. The
        // file is rewritten for each case, so a failed load must leave nothing behind that hides
        // the next cause.
        WriteAsset("animations/Bad.yaml", "states:\n  S: " + state);
        EXPECT_THAT([this] { LoadScene("A: {Animator: {animations: animations/Bad.yaml}}", "Bad"); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr("Bad.yaml:2"), HasSubstr(cause))));
    }
}

}  // namespace
}  // namespace gobble
