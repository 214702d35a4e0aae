/*
 * Drops a man towards a woman, or to his death, and checks what the level's flow reports. The
 * fixture builds the level text and gathers the flow's events in order in `flow`, so that a test
 * can tell a win from a loss and from silence. Subscribing comes after the level has started and
 * before the balls have met or died.
 */
#include "game/balls/Ball.h"
#include "game/balls/ManHitWomanPerformer.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/Bubble.h"
#include "game/hazards/HazardTest.h"
#include "game/screens/FailController.h"

namespace gobble::game {
namespace {

class BallCoupleTest : public HazardTest {
protected:
    /// A man drops on a woman who stands on a ledge.
    static std::string Couple(int index, float x) {
        // The ledge is 1 high and centred at -0.5, so its top is at y = 0. The man starts 3.25
        // above the woman and 0.2 to her side; the index keeps the names of several couples apart.
        return SandBlock(fmt::format("Ledge{}", index), {x, -0.5f}, {3, 1}) +
               Place(fmt::format("Woman{}", index), "balls/Woman", {x, 0.75f}) +
               Place(fmt::format("Man{}", index), "balls/Man", {x + 0.2f, 4});
    }
    static std::string WithPerformer(std::string_view performer) {
        // The doubled braces give `{BallController: {manHitWomanPerformer: Heart}}`.
        return fmt::format("{{BallController: {{manHitWomanPerformer: {}}}}}", performer);
    }

    void NoteTheFlow() {
        Flow().OnLevelComplete.Subscribe([this] { flow.push_back("complete"); });
        Flow().OnLevelOver.Subscribe([this] { flow.push_back("over"); });
        Flow().OnLevelReplay.Subscribe([this] { flow.push_back("replay"); });
    }

    std::vector<std::string> flow;
};

struct Meeting {
    const char* performer;
    int couples;
};

class CoupleMeetingTest : public BallCoupleTest, public testing::WithParamInterface<Meeting> {};

TEST_P(CoupleMeetingTest, TheLevelIsWonWhenTheLastCoupleHasFlownUp) {
    const auto [performer, couples] = GetParam();
    std::string objects;
    // Couples stand 6 apart on ledges 3 wide, so a gap of 3 keeps one pair from touching the next.
    for (int index = 0; index < couples; ++index) objects += Couple(index, static_cast<float>(index) * 6);
    StartHazardLevel(objects, WithPerformer(performer));
    NoteTheFlow();
    ASSERT_TRUE(RunUntil([] { return Get<Ball>("Man0").MakingLove; }, 3));
    // Once the two have met, the man hangs below a carrier object, whose components tell which
    // celebration is running.
    const Transform& carrier = *Get<Ball>("Man0").GetTransform().Parent();
    // Wrapping the name in a string_view compares the text; two `const char*` would compare
    // addresses.
    EXPECT_EQ(static_cast<bool>(carrier.GetComponent<BallsFlyContainer>()), std::string_view(performer) == "Heart");
    RunSeconds(1);
    // The meeting alone does not win the level: a second later the flow is still silent.
    EXPECT_THAT(flow, testing::IsEmpty());
    ASSERT_TRUE(RunUntil([this] { return !flow.empty(); }, 6));
    // Exactly one event, with two couples as with one.
    EXPECT_THAT(flow, testing::ElementsAre("complete"));
    for (int index = 0; index < couples; ++index) EXPECT_FALSE(Exists(fmt::format("Man{}", index)));
}

INSTANTIATE_TEST_SUITE_P(EitherCelebration, CoupleMeetingTest,
                         testing::Values(Meeting{"Heart", 1}, Meeting{"Heart", 2}, Meeting{"Twist", 1},
                                         Meeting{"Twist", 2}),
                         [](const testing::TestParamInfo<Meeting>& info) {
                             // Gives names such as Heart1 and Twist2. GoogleTest needs them to be
                             // unique within the suite.
                             return fmt::format("{}{}", info.param.performer, info.param.couples);
                         });

struct Death {
    const char* name;
    const char* event;  // of the ball's
    const char* below;  // what the man falls on, or nothing at all
};

class BallDeathTest : public BallCoupleTest, public testing::WithParamInterface<Death> {};

TEST_P(BallDeathTest, ShowsTheFailScreenPastTheLevelsStateMachine) {
    // The woman stands 8 to the left of the man's fall, so they cannot meet on his way down.
    // `below` is appended as further lines of the level's YAML.
    StartHazardLevel(Place("Woman", "balls/Woman", {-8, 0.75f}) + SandBlock("Ledge", {-8, -0.5f}, {3, 1}) +
                     Place("Man", "balls/Man", {0, 4}) + GetParam().below);
    NoteTheFlow();
    std::vector<std::string> deaths;
    Ball::EventDieFromLazer.Subscribe([&deaths](Ball& ball) { deaths.push_back("laser " + ball.ObjectName()); });
    Ball::EventDieFromEnemy.Subscribe([&deaths](Ball& ball) { deaths.push_back("enemy " + ball.ObjectName()); });
    Ball::EventScreenOut.Subscribe([&deaths](Ball& ball) { deaths.push_back("out " + ball.ObjectName()); });
    ASSERT_TRUE(RunUntil([] { return !Get<Ball>("Man").IsAlive; }, 6));
    // One death, reported once and by the expected event; the woman must not show up in the list.
    EXPECT_THAT(deaths, testing::ElementsAre(fmt::format("{} Man", GetParam().event)));
    EXPECT_FALSE(Get<Ball>("Woman").MakingLove);
    ASSERT_TRUE(RunUntil([] { return UIManager::Get<FailController>()->Active; }, 4));
    // The fail screen is up while the level still counts as in play.
    EXPECT_EQ(State(), LevelState::Play);
    EXPECT_THAT(flow, testing::IsEmpty());  // neither over nor replay, so no life is lost
}

// The event does not always carry the name of the case: a bomb's blast is reported as an enemy's.
// With nothing below him the man falls out of the screen.
INSTANTIATE_TEST_SUITE_P(
    EachKind, BallDeathTest,
    testing::Values(Death{"Laser", "laser",
                          "Cannon: {template: templates/hazards/LaserCannon.yaml, position: [-5, 1], rotation: 0}\n"
                          "Floor: {template: templates/sand/Sand.yaml, position: [0, -0.5], scale: [4, 1]}\n"},
                    Death{"Enemy", "enemy",
                          "Monster: {template: templates/hazards/Enemy.yaml, position: [0, 0.7]}\n"
                          "Floor: {template: templates/sand/Sand.yaml, position: [0, -0.5], scale: [4, 1]}\n"},
                    Death{"Blast", "enemy",
                          "Bomb: {template: templates/hazards/Bomb.yaml, position: [0, 0.7]}\n"
                          "Floor: {template: templates/sand/Sand.yaml, position: [0, -0.5], scale: [4, 1]}\n"},
                    Death{"Fall", "out", ""}),
    [](const testing::TestParamInfo<Death>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gobble::game
