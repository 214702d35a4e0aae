/*
 * Plays small levels and checks the rules around them: what follows the last meal up to the win,
 * how the eater's reaction is chosen, how the camera follows and shakes, when a thing counts as
 * out of the level, and when the tutorial's hand shows. Levels are mostly built from text, and the
 * state is read from the live objects. Timed checks often sit just before and just after the
 * expected moment; their waits add up, so changing one shifts those that follow.
 */
#include "engine/motion/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/GameTest.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/CharacterContent.h"
#include "game/level/CameraController.h"
#include "game/level/LevelOutDetector.h"
#include "game/level/Shaker.h"
#include "game/level/TutorialController.h"
#include "game/level/TutorialFirstLevel.h"
#include "game/level/WinAnimationController.h"
#include "game/sand/GameplayController.h"
#include "game/screens/InGameController.h"

namespace gobble::game {
namespace {

/// A red cell just above its only meal, in a level whose win reaction may be given its lists.
std::string MealLevel(std::string_view win = "{}") {
    // The text lands inside a YAML map in braces, so it must be such a map itself, like
    // {heroActionTypesRnd: [None]}. Doubled braces in the format come out single.
    return fmt::format(R"(
Level: {{template: templates/level/Level.yaml, children: {{Win: {{WinAnimationController: {}}}}}}}
Sand: {{template: templates/sand/Sand.yaml, position: [0, -2], scale: [18, 34]}}
Den: {{template: templates/sand/CircleHole.yaml, position: [0, 0], scale: 2}}
Meal: {{template: templates/characters/Microbe.yaml, position: [0, -1.2]}}
Hero: {{template: templates/characters/RedCell.yaml, position: [0, 1]}}
)",
                       win);
}

/// Plays small levels through the whole game.
class LevelRulesTest : public GameTest {
protected:
    static BaseSoftCharacter& Blob(std::string_view name) { return Get<BaseSoftCharacter>(name); }
    static std::string_view Mouth(std::string_view name) {
        return Blob(name).Content().GetComponent<CharacterContent>()->MouthAnimator->StateName();
    }
    // Looked up on each call, because a reload replaces the controller and a reference kept from
    // before would dangle.
    static WinAnimationController& Win() { return *LevelControlManager::Get<WinAnimationController>(); }
    static void WaitForTheMealToEnd() {
        ASSERT_TRUE(RunUntil([] { return State() == LevelState::Over; }));
    }
};

TEST_F(LevelRulesTest, TheLastMealEndsThePlayTheEaterSlurpsEveryoneBlushesAndTheLevelFreezesAndIsWon) {
    StartLevelFromText(MealLevel());
    WaitForTheMealToEnd();
    EXPECT_FALSE(UIManager::Get<InGameController>()->Active);

    // The first level always gets the plain slurp, 0.5 s on; the blush 0.8 s later, and the win 1.5 s after that.
    RunSeconds(0.4);
    EXPECT_NE(Mouth("Hero"), "Slurp");
    RunSeconds(0.2);
    EXPECT_EQ(Mouth("Hero"), "Slurp");
    // Now 1.4 s after the meal, just past the blush at 0.5 + 0.8 = 1.3 s.
    RunSeconds(0.8);
    EXPECT_EQ(Mouth("Hero"), "Smile");
    // This wait ends at 2.7 s, just short of the win at 2.8 s, and the next one at 3.0 s, just
    // past it.
    RunSeconds(1.3);
    EXPECT_EQ(State(), LevelState::Over);
    RunSeconds(0.3);
    EXPECT_EQ(State(), LevelState::Complete);
    // The freeze shows in the bodies: once kinematic, they are no longer moved by forces or
    // gravity.
    for (const Ref<RigidBody>& body : Scenes::FindAll<RigidBody>()) EXPECT_TRUE(body->IsKinematic());
}

TEST_F(LevelRulesTest, ADeathDuringTheReactionCancelsTheRestAndTheLevelIsLost) {
    // The second red cell drops out below the level a little after the meal.
    StartLevelFromText(MealLevel() + R"(
Shaft: {template: templates/sand/RectHole.yaml, position: [6, -17], scale: [2.5, 6]}
Faller: {template: templates/characters/RedCell.yaml, position: [6, -15]}
)");
    WaitForTheMealToEnd();
    ASSERT_TRUE(RunUntil([] { return State() == LevelState::Fail; }, 3));
    // A reaction that was still running would reach its win within this time, as that is due 2.8 s
    // after the meal.
    RunSeconds(3);
    EXPECT_NE(Mouth("Hero"), "Smile");
    EXPECT_NE(State(), LevelState::Complete);
}

TEST_F(LevelRulesTest, TheFourthLevelsFartIsFollowedByAnOuchAndTheBlushWaitsForIt) {
    StartEngine();
    // Index 3 is the fourth level. The save has to be changed between the engine's start and the
    // loading of the level, which takes its index from there.
    SaveBoxLoader::Update([](SaveBox& save) { save.displayLevelIndex = 3; });
    StartLevelFromText(MealLevel());
    WaitForTheMealToEnd();
    const auto face = [] { return Blob("Hero").Content().GetComponent<CharacterContent>()->MainAnimator; };

    RunSeconds(1.0);
    // The main animator is off during the fart and comes back on for the ouch, so the two checks
    // of IsEnabled close in on the change between 1.0 and 1.2 s.
    EXPECT_FALSE(face()->IsEnabled());
    RunSeconds(0.2);  // the ouch at 1.1 s
    EXPECT_TRUE(face()->IsEnabled());
    EXPECT_EQ(face()->StateName(), "Ouch");
    // Now 1.8 s. The blush keeps its delay of 0.8 s and the win its 1.5 s, but they count from the
    // ouch at 1.1 s, which gives 1.9 and 3.4 s.
    RunSeconds(0.6);
    EXPECT_NE(Mouth("Hero"), "Smile");
    RunSeconds(0.2);  // the blush at 1.9 s
    EXPECT_EQ(Mouth("Hero"), "Smile");
    RunSeconds(1.2);
    EXPECT_EQ(State(), LevelState::Over);
    RunSeconds(0.3);  // and the win at 3.4 s
    EXPECT_EQ(State(), LevelState::Complete);
}

TEST_F(LevelRulesTest, ReactionsComeFromTheLevelsTableElseFromTheCycleThatGoesOnAcrossLevels) {
    StartLevelFromText(
        MealLevel("{heroActionTypesByLevel: [{Level: 4, ActionType: Fart}], heroActionTypesRnd: [None, Burp]}"));
    WinAnimationController& win = Win();
    // The table counts levels from 1 and ChooseReaction from 0, so index 3 finds the entry for
    // level 4.
    EXPECT_EQ(win.ChooseReaction(3), EndBehaviorType::Fart);
    // Indices 19 and 30 have no entry in the table and lie beyond the levels with random
    // surprises, so each takes the next turn of the cycle: None, then Burp.
    EXPECT_EQ(win.ChooseReaction(19), EndBehaviorType::None);
    EXPECT_EQ(win.ChooseReaction(3), EndBehaviorType::Fart);  // the table does not move the cycle on
    EXPECT_EQ(win.ChooseReaction(30), EndBehaviorType::Burp);

    // A reload makes a new controller, but the cycle goes on where it was.
    Flow().RestartLevel();
    WaitForLevel();
    // Two turns have used up the list of two, so the third begins it again.
    EXPECT_EQ(Win().ChooseReaction(19), EndBehaviorType::None);
}

TEST_F(LevelRulesTest, OnlyLevelsSixToNineteenMayTurnASlurpIntoAHiccupOrAGusto) {
    StartLevelFromText(MealLevel("{heroActionTypesRnd: [None]}"));
    std::map<EndBehaviorType, int> inRange;
    // As indices count from 0, 4 and 19 are levels 5 and 20, one step outside the range at either
    // end. 5 + i % 14 runs from 5 to 18, which is levels 6 to 19.
    for (int i = 0; i < 300; ++i) {
        EXPECT_EQ(Win().ChooseReaction(4), EndBehaviorType::None);
        EXPECT_EQ(Win().ChooseReaction(19), EndBehaviorType::None);
        ++inRange[Win().ChooseReaction(5 + i % 14)];
    }
    // Four in ten become a surprise, and seven of those a hiccup.
    EXPECT_NEAR(inRange[EndBehaviorType::None], 180, 30);
    // 300 x 0.4 x 0.7 = 84 hiccups and 300 x 0.4 x 0.3 = 36 gustos. The draws are random, so the
    // margins leave more than three standard deviations, which are about 8 and 6.
    EXPECT_NEAR(inRange[EndBehaviorType::Hiccup], 84, 25);
    EXPECT_NEAR(inRange[EndBehaviorType::Gusto], 36, 20);
}

TEST_F(LevelRulesTest, AnEmptyCycleGivesThePlainSlurp) {
    // With no entries there is no turn to take, and index 30 keeps the random surprises out of the
    // result.
    StartLevelFromText(MealLevel("{heroActionTypesRnd: []}"));
    EXPECT_EQ(Win().ChooseReaction(30), EndBehaviorType::None);
}

TEST_F(LevelRulesTest, TheCameraFollowsItsTargetUpAndDownWithinItsBounds) {
    StartLevelFromText(R"(
Level:
  template: templates/level/Level.yaml
  children:
    Camera: {CameraController: {targetFollowing: /Target}}
Target: {position: [3, 2]}
)");
    const CameraController& rig = *LevelControlManager::Get<CameraController>();
    Transform& camera = rig.Camera->GetTransform();
    Transform& target = Object("Target").GetTransform();
    const Vec3 start = camera.Position();

    // Half the distance a second: after a frame of 1/60 s, a 120th of the way.
    target.SetPosition({3, 12, 0});
    RunFrames(1);
    // The target rose by 10, so the first step is 10 / 120, about 0.083. Only the height follows;
    // x and z must stay exactly as they were.
    EXPECT_NEAR(camera.Position().y, start.y + 10.0f / 120, 1e-4);
    EXPECT_EQ(camera.Position().x, start.x);
    EXPECT_EQ(camera.Position().z, start.z);

    target.SetPosition({0, -500, 0});
    // Each frame covers a share of the way that is left, so the camera closes in gradually. After
    // 40 s at half the distance a second, what remains is far below the tolerance. The target is
    // far outside, so the camera ends at its bound of -17, and later at 100.
    RunSeconds(40);
    EXPECT_NEAR(camera.Position().y, -17, 1e-3);
    target.SetPosition({0, 500, 0});
    RunSeconds(40);
    EXPECT_NEAR(camera.Position().y, 100, 1e-3);
}

TEST_F(LevelRulesTest, ACameraWithoutATargetStaysWhereItIs) {
    StartEmptyLevel();
    const Transform& camera = LevelControlManager::Get<CameraController>()->Camera->GetTransform();
    const Vec3 start = camera.Position();
    RunSeconds(2);
    EXPECT_EQ(camera.Position(), start);
}

TEST_F(LevelRulesTest, AShakeSwingsFourTimesEachShallowerAndIgnoresAShakeInTheMiddle) {
    StartEmptyLevel();
    CameraController& rig = *LevelControlManager::Get<CameraController>();
    const Transform& root = rig.GetTransform();
    const float rest = root.Position().y;
    rig.Shake();
    float deepest = rest;
    double elapsed = 0;
    // Stops just short of 0.3 s, a quarter of the shake's 1.2 s. The lowest height is kept along
    // the way, as no frame need fall exactly on the turning point.
    for (; elapsed < 0.29; elapsed += kFrame) {
        RunFrames(1);
        deepest = std::min(deepest, root.Position().y);
    }
    EXPECT_NEAR(deepest, rest - 0.33f, 0.02f);
    rig.Shake();  // ignored: the shake still ends on time
    // Brings the time to 1.1 s after the first shake, and the next wait to 1.25 s. Had the second
    // call started the shake afresh at about 0.3 s, it would still be going on then.
    RunSeconds(1.2 - elapsed - 0.1);
    EXPECT_TRUE(rig.GetComponent<Shaker>()->IsShaking());
    RunSeconds(0.15);
    EXPECT_FALSE(rig.GetComponent<Shaker>()->IsShaking());
    EXPECT_FLOAT_EQ(root.Position().y, rest);
}

struct LevelOutCase {
    const char* name;
    float y;
    // Copied into the detector's Lock. A locked detector stays active but reports nothing, even
    // beyond a mark.
    bool lock;
    bool isOut;
};

class LevelOutTest : public LevelRulesTest, public testing::WithParamInterface<LevelOutCase> {};

// The marks are at -10 and 20, with margins of 1 and -2: out means strictly below -9 or above 18.
TEST_P(LevelOutTest, ReportsOnceWhenStrictlyBeyondAMark) {
    const LevelOutCase& test = GetParam();
    StartEmptyLevel();
    LoadScene(fmt::format(R"(
LowMark: {{position: [0, -10]}}
HighMark: {{position: [0, 20]}}
Thing: {{position: [0, {}], LevelOutDetector: {{addToMin: 1, addToUp: -2, Lock: {}}}}}
)",
                          test.y, test.lock));
    LevelOutDetector& detector = Get<LevelOutDetector>("Thing");
    int reports = 0;
    // OnLevelOut hands back the detector, so the handler is in place before Activate starts the
    // watch.
    detector.OnLevelOut([&reports] { ++reports; })
        .Activate(Object("LowMark").GetTransform(), Object("HighMark").GetTransform(), false);
    RunSeconds(0.2);
    // Several frames have passed, so a detector that reported on each of them would count more
    // than one. It switches itself off with its report, which Active shows.
    EXPECT_EQ(reports, test.isOut ? 1 : 0);
    EXPECT_EQ(detector.Active, !test.isOut);
    // Only the case at -12 comes here. Once unlocked, it reports by itself, without another
    // Activate, because it is below -9.
    if (test.lock) {
        detector.Lock = false;
        RunSeconds(0.1);
        EXPECT_EQ(reports, test.y < -9 ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Marks, LevelOutTest,
    testing::Values(LevelOutCase{"Below", -9.01f, false, true}, LevelOutCase{"OnTheLowerMark", -9, false, false},
                    LevelOutCase{"Inside", 0, false, false}, LevelOutCase{"OnTheUpperMark", 18, false, false},
                    LevelOutCase{"Above", 18.01f, false, true}, LevelOutCase{"LockedBelow", -12, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRulesTest, TheHandHidesWhileSandIsErasedAndGoesWhenTheRedCellReachesItsMeal) {
    StartLevel("L_1a");
    const auto handShown = [] { return Object("Hand").IsActive(); };
    EXPECT_TRUE(handShown());

    TutorialController& tutorial = *LevelControlManager::Get<TutorialController>();
    // The touches are passed to the tutorial directly, so the hand is tested without erasing any
    // sand.
    tutorial.OnTouchDown();
    EXPECT_FALSE(handShown());
    tutorial.OnTouchUp();
    EXPECT_TRUE(handShown());

    const std::vector<Vec2> stroke{{0, 5}, {0, -6.5}};
    Player::Drag(stroke);
    ASSERT_TRUE(RunUntil([] { return Get<TutorialFirstLevel>("Hand").IsTriggered(); }, 5));
    EXPECT_FALSE(handShown());
    EXPECT_FALSE(Scenes::FindObject("Goal"));
    // Before the trigger, lifting the finger brought the hand back; now it must stay hidden.
    tutorial.OnTouchUp();
    EXPECT_FALSE(handShown());

    // Erasing switched off and on again, as around the settings, brings the hand back.
    tutorial.Deactivate();
    EXPECT_FALSE(handShown());
    tutorial.Activate();
    EXPECT_TRUE(handShown());
}

}  // namespace
}  // namespace gobble::game
