/*
 * Drives erasing from finger and mouse input to the sand that is left, in levels launched whole or
 * in scenes holding little more than sand and its controllers. World points are turned into screen
 * points and queued as input; frames must then run before a test asks for sand, sound, effects or
 * vibration. Most strokes are checked at a point they must have swept and at one they must have
 * spared. The eraser's radius of 1 and the piece's edges at -10 and 10 underlie the coordinates.
 */
#include "engine/motion/ParticleEffect.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/sand/GameplayController.h"
#include "game/sand/GameplayEraser2.h"
#include "game/sand/SandTest.h"
#include "game/sand/TouchUtility.h"
#include "game/screens/BaseButton.h"
#include "game/screens/FailController.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

// At scale 1.5 the ball has a radius of 0.75, so at y = 10.75 it rests on the sand's top edge at y
// = 10.
constexpr const char* kBall = "Ball: {position: [-6, 10.75], scale: 1.5, RigidBody: {}, SphereCollider: {}}\n";

class ErasingTest : public SandTest {
protected:
    void StartWithSand(const std::string& more = "") {
        StartLevelFromText("Level: {template: templates/level/Level.yaml}\n" + (kPiece + more));
    }

    // Builds a level of its own from the common template, taking out the usual eraser and gameplay
    // objects so that only the single-touch eraser answers input. The level file and the config
    // must be written before Launch, which reads them.
    void StartWithSingleTouchEraser(const std::string& more = "") {
        WriteAsset("levels/Single.yaml", kPiece + more + R"(
Level:
  template: templates/level/Level.yaml
  children:
    Eraser: remove
    Gameplay: remove
    Finger: {template: templates/sand/SingleTouchEraser.yaml}
)");
        gameConfig = R"("Levels": ["Single"], "EraserHapticDelay": 3)";
        Launch();
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(LevelControlManager::Get<GameplayEraser2>()); }, 60));
        RunSeconds(2);
    }

    static GameplayController& Gameplay() { return *LevelControlManager::Get<GameplayController>(); }
    static bool IsScraping() { return GameManager::Get<SoundController>()->GetSound("Erasure")->IsPlaying(); }

    static Vec2 OnScreen(Vec2 world) { return Camera::Main()->WorldToScreen({world, 0}); }
    static void Press(int finger, Vec2 world) { Send(InputQueue::FingerDown, finger, world); }
    static void Move(int finger, Vec2 world) { Send(InputQueue::FingerMove, finger, world); }
    static void Lift(int finger, Vec2 world) { Send(InputQueue::FingerUp, finger, world); }
    // Runs a frame after each event, so a press, a move and a release are handled one by one,
    // unlike in Flick.
    static void Send(void (*input)(int64_t, Vec2), int finger, Vec2 world) {
        input(finger, OnScreen(world));
        RunFrames(1);
    }

    /// With the mouse, in a single move.
    static void Flick(Vec2 from, Vec2 to) {
        // All three events are queued before a frame runs, so the whole stroke has to be cut
        // although the button is already up by then.
        InputQueue::MouseDown(OnScreen(from));
        InputQueue::MouseMove(OnScreen(to));
        InputQueue::MouseUp(OnScreen(to));
        RunFrames(4);
    }

    // Works with either eraser, as it only needs the ball and mouse input. The order matters: the
    // ball must lie still on top before the first stroke opens a slope under it.
    static void ExpectBallToFollowTunnels() {
        const Transform& ball = Object("Ball").GetTransform();
        EXPECT_NEAR(ball.Position().y, 10.75f, 0.05f);
        Flick({-6, 10}, {5, 2});
        RunSeconds(8);
        // The stroke ends in a round cap of radius 1 about (5, 2), whose lowest point is y = 1. A
        // ball of radius 0.75 comes to rest there with its centre at 1.75.
        EXPECT_LT(glm::distance(Vec2(ball.Position()), Vec2(5, 1.75f)), 0.3f);
        // The second stroke runs past the bottom edge at y = -10, so nothing is left to hold the
        // ball.
        Flick({5, 2}, {5, -11});
        RunSeconds(2);
        EXPECT_LT(ball.Position().y, -11);
    }
};

TEST_F(ErasingTest, ABallRollsDownAFastStrokeAndFallsWhenItsFloorIsCut) {
    StartWithSand(kBall);
    ExpectBallToFollowTunnels();
}

TEST_F(ErasingTest, TheSingleTouchEraserDoesTheSameAndLeavesNoEffectsBehind) {
    StartWithSingleTouchEraser(kBall);
    ExpectBallToFollowTunnels();
    EXPECT_EQ(Object("Finger").GetTransform().ChildCount(), 0);
}

TEST_F(ErasingTest, TheSingleTouchEraserCutsPresetHolesAndAFallenBallFailsTheLevel) {
    StartWithSingleTouchEraser(R"(
Nest: {template: templates/sand/CircleHole.yaml, position: [-5, 5], scale: 1.2}
Bower: {template: templates/sand/RectHole.yaml, position: [5, -7], scale: [2.4, 2]}
Man: {template: templates/balls/Man.yaml, position: [-5, 4.8]}
Woman: {template: templates/balls/Woman.yaml, position: [5, -7.2]}
)");
    // The point is 0.8 above the centre of the round hole. It is free only if the scale of 1.2 is
    // taken as a radius; as a diameter it would reach just 0.6.
    EXPECT_FALSE(HasSand({-5, 5.8f}));
    EXPECT_FALSE(HasSand({5, -7.8f}));
    // Cuts from the nest down through the bottom edge, so that the ball lying there drops out of
    // the sand and the level fails.
    Flick({-5, 5}, {-5, -12});
    EXPECT_TRUE(RunUntil([] { return UIManager::Get<FailController>()->Active; }));
    EXPECT_FALSE(LevelControlManager::Get<GameplayEraser2>()->Active);
}

TEST_F(ErasingTest, AHoleShowsTheBackdropAndEveryShaderCompiles) {
    LoadSand(kPiece + std::string("Backdrop: {template: templates/sand/Backdrop.yaml}"));
    Flick({-5, 0}, {-5, 5});
    RunSeconds(1);
    const Image picture = Graphics::Capture();
    const auto redAt = [&](Vec2 world) { return picture.At(OnScreen(world).x, OnScreen(world).y).r; };
    EXPECT_THAT(redAt({-4.8f, 2}), testing::AllOf(testing::Gt(60), testing::Lt(140)));
    EXPECT_GT(redAt({5, 2}), 190);
    // Read last, after the picture was drawn, so that errors raised while drawing are in the log
    // too.
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(ErasingTest, TheBackdropLeavesOutOnlyWhatWholeSandHides) {
    LoadSand(kPiece + std::string("Backdrop: {template: templates/sand/Backdrop.yaml}"));
    // Near the corners of the view the backdrop is seen most slantwise, beyond the outer edges of these holes, which
    // end where blocks of the sand end.
    Eraser().CreateRectangleHole({-7, 7}, 2, 2, 0);
    Eraser().CreateRectangleHole({7, -7}, 2, 2, 0);
    Flick({0, 3}, {2, -2});
    RunSeconds(1);
    MeshFilter& backdrop = Get<MeshFilter>("Backdrop");
    const std::vector<Vec3>& corners = backdrop.GetMesh()->Vertices();
    float area = 0;  // in fractions of the whole quad
    // Four vertices make one rectangle: the second gives its width and the third its height,
    // measured from the first. The sum is the part of the quad still drawn.
    for (size_t i = 0; i < corners.size(); i += 4)
        area += (corners[i + 1].x - corners[i].x) * (corners[i + 2].y - corners[i].y);
    const Vec3 size = Object("Backdrop").GetTransform().LocalScale();
    const float hidden = (1 - area) * size.x * size.y;
    EXPECT_GT(hidden, 200) << "most of the 400 units of sand are whole";

    const Image shaped = Graphics::Capture();
    backdrop.SetMesh(nullptr);
    const Image whole = Graphics::Capture();
    // The loop below indexes both pictures with one counter, so their sizes must match first.
    ASSERT_EQ(shaped.pixels.size(), whole.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < shaped.pixels.size(); ++i) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            worst = std::max(worst, std::abs(shaped.pixels[i].*channel - whole.pixels[i].*channel));
        }
    }
    EXPECT_LE(worst, 1);  // where triangles meet, the interpolation may round the other way
}

// The distance counts from the last cut and not from the last move. Each step is only 0.04, and
// 0.08 in all still cuts nothing, but 0.12 does and brings the edge of the hole to x = 1.12.
TEST_F(ErasingTest, SmallMovesAddUpUntilTheyExceedTheSpacing) {
    LoadSand();
    Press(1, {0, 0.5f});
    Move(1, {0.04f, 0.5f});
    Move(1, {0.08f, 0.5f});
    EXPECT_TRUE(HasSand({1.02f, 0.5f}));
    Move(1, {0.12f, 0.5f});
    EXPECT_FALSE(HasSand({1.1f, 0.5f}));
}

TEST_F(ErasingTest, EachFingerCutsItsOwnStrokeExceptOnIos) {
    LoadSand();
    int touches = 0;
    GameplayController::OnTouchBegan.Subscribe([&touches] { ++touches; });
    Press(1, {-5, 5});
    Press(2, {5, 5});
    Move(1, {-5, 0});
    Lift(1, {-5, 0});
    Move(2, {5, -5});
    EXPECT_EQ(touches, 2);
    EXPECT_FALSE(HasSand({-5, 2.5f}));
    EXPECT_FALSE(HasSand({5, 0}));
    // This is the midpoint between finger 1's last point (-5, 0) and finger 2's (5, -5). It would
    // be cut if the fingers shared one previous position.
    EXPECT_TRUE(HasSand({0, -2.5f}));

    // Finger 2 is still down here, so the new press is one more finger on a screen already
    // touched.
    GameSettings::IsIOSPlatform = true;
    Press(3, {0, -8});
    EXPECT_TRUE(HasSand({0, -8}));
}

TEST_F(ErasingTest, ATouchThatBeganWhileErasingWasOffNeverCuts) {
    LoadSand();
    const std::vector<std::function<void(bool)>> switches = {
        [](bool isOn) { Gameplay().LockTouch(!isOn); },
        [](bool isOn) { isOn ? Gameplay().Activate() : Gameplay().Deactivate(); },
        [](bool isOn) { BaseButton::IsButtonDown = !isOn; },
        [](bool isOn) { TouchUtility::Enabled = isOn; },
    };
    // Erasing goes off during one touch and comes back during the next. That second touch began
    // while it was off, so its move from 2 to 4 must spare the sand at 3. Each round ends with
    // erasing on, as the next one needs it.
    for (const auto& setErasing : switches) {
        Press(1, {-8, 0});
        setErasing(false);
        Lift(1, {-8, 0});
        Press(1, {2, 0});
        setErasing(true);
        Move(1, {4, 0});
        Lift(1, {4, 0});
        EXPECT_TRUE(HasSand({3, 0}));
    }
}

TEST_F(ErasingTest, ATapThatLandsWhileTheWinScreenMovesOnErasesNothing) {
    gameConfig = R"("AutoNextDelay": 1)";
    StartWithSand();
    Flow().CompleteLevel();
    ASSERT_TRUE(RunUntil([] { return IsVisible("NextButton"); }));
    // The place is taken while the button is visible, since the taps go on after it has gone.
    const Vec2 next = RectTransform::ScreenRectOf(Player::FindVisible("NextButton")->GetTransform()).Center();
    ASSERT_TRUE(RunUntil([] { return !IsVisible("NextButton"); }));
    // One finger taps where Next stood, again and again, until the next level is in play; another stays down.
    InputQueue::FingerDown(2, next);
    for (int frame = 0; frame < 600 && !Player::IsLevelInPlay(); frame += 2) {
        InputQueue::FingerDown(1, next);
        RunFrames(1);
        InputQueue::FingerUp(1, next);
        RunFrames(1);
    }
    ASSERT_TRUE(Player::IsLevelInPlay());
    const Vec2 tapped = Camera::Main()->ScreenToWorld({next, 30});
    // Finger 2 has been down since before the level began. Had its touch counted, this move would
    // cut upward from the tapped point, through the point 2 above it.
    Move(2, tapped + Vec2(0, 4));
    EXPECT_TRUE(HasSand(tapped));
    EXPECT_TRUE(HasSand(tapped + Vec2(0, 2)));
}

TEST_F(ErasingTest, SolutionModeEndsAtTheNextReleaseAndLeavesErasingOff) {
    LoadSand();
    Gameplay().SolutionMode(true);
    Flick({0, 0}, {3, 0});
    // This only asks for the end: the mode holds through idle frames until the next release. Both
    // strokes pass over (1, 0), which must still be sand.
    Gameplay().SolutionMode(false);
    RunFrames(2);
    EXPECT_TRUE(Gameplay().IsSolutionMode);
    Flick({0, 0}, {3, 0});
    EXPECT_FALSE(Gameplay().IsSolutionMode);
    EXPECT_FALSE(Gameplay().Active);
    EXPECT_TRUE(HasSand({1, 0}));
}

TEST_F(ErasingTest, TheSoundPausesOnTheSixteenthIdleFrameAndStopsAtRelease) {
    StartWithSand();
    Press(1, {0, 0});
    for (int frame = 1; frame <= 16; ++frame) {
        EXPECT_TRUE(IsScraping()) << frame;
        // The moves add up to 0.08 at most, too little to cut, so each frame counts as idle
        // although the finger moves.
        Move(1, {0.005f * frame, 0});
    }
    EXPECT_FALSE(IsScraping());
    Move(1, {2, 0});
    EXPECT_TRUE(IsScraping());
    Lift(1, {2, 0});
    EXPECT_FALSE(IsScraping());
}

TEST_F(ErasingTest, CrumbsFlyAtEverySecondEraseThatRemovesSand) {
    LoadSand();
    // The hole at x = 40 misses the sand and must not count. The erases that do are -6, -3, 0, 3
    // and 6, so the second and the fourth burst, at -3 and 3. Were 40 counted, the bursts would be
    // at 0 and 6.
    for (const float x : {-6.0f, 40.0f, -3.0f, 0.0f, 3.0f, 6.0f})
        Eraser().CreateHole({x, 0}, 1, 20, true, false, false);
    std::vector<float> bursts;
    for (const Ref<Transform>& effect : Eraser().GetTransform().Children()) {
        if (effect->GetComponent<ParticleEffect>()->IsPlaying()) bursts.push_back(effect->Position().x);
    }
    EXPECT_THAT(bursts, testing::ElementsAre(-3, 3));
}

TEST_F(ErasingTest, TheSingleTouchEraserVibratesEveryThirdEraseAndIgnoresASecondFinger) {
    StartWithSingleTouchEraser();
    Press(1, {-8, 0});
    Press(2, {5, 5});
    // The press is the first erase and these moves are the second to the fifth, so only the third
    // has vibrated. The next move is the sixth.
    for (const float x : {-7.0f, -6.0f, -5.0f, -4.0f}) Move(1, {x, 0});
    EXPECT_EQ(Calls("haptics").size(), 1u);
    Move(1, {-3, 0});
    EXPECT_EQ(Calls("haptics").size(), 2u);

    Lift(1, {-3, 0});
    Move(2, {5, 3});
    EXPECT_TRUE(HasSand({5, 5}));
    EXPECT_TRUE(HasSand({5, 3}));

    Flow().RestartLevel();
    // The first finger's stroke went through (-5, 0), so sand there shows that the level was built
    // anew. The eraser is asked for first, as it may be absent during loading.
    EXPECT_TRUE(RunUntil([] { return LevelControlManager::Get<GameplayEraser2>() && HasSand({-5, 0}); }));
}

}  // namespace
}  // namespace gobble::game
