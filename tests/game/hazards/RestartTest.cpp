/*
 * Restarts a level in the middle of an event, once for each case in the table, and checks that the
 * new level has its ball and that one restart was counted. A case brings its objects as text and a
 * condition; RunUntil plays until the condition holds, and the restart follows at once.
 */
#include "game/balls/Ball.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/Bubble.h"
#include "game/hazards/HazardTest.h"

namespace gobble::game {
namespace {

struct Moment {
    const char* name;
    const char* objects;
    // A plain function pointer, so the lambdas in the table can capture nothing and look their
    // objects up by name.
    bool (*isUnderWay)();
};

class RestartTest : public HazardTest, public testing::WithParamInterface<Moment> {};

// What was under way dies with the old level, and the new one starts whole.
TEST_P(RestartTest, RestartingInTheMidstLeavesNothingBehind) {
    StartHazardLevel(GetParam().objects);
    // Without the assert, a moment that never came would leave a restart at rest, which proves
    // nothing here.
    ASSERT_TRUE(RunUntil(GetParam().isUnderWay, 6));
    Flow().RestartLevel();
    RunSeconds(1);
    WaitForLevel();
    // Gives leftovers of the old level time to act on the new one.
    RunSeconds(1.5);
    EXPECT_TRUE(Exists("Man"));
    EXPECT_EQ(SaveBoxLoader::Load().resetCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Each, RestartTest,
    testing::Values(
        Moment{"Blast",
               "Ground: {template: templates/sand/Sand.yaml, position: [0, -5], scale: [20, 10]}\n"
               "First: {template: templates/hazards/Bomb.yaml, position: [0, 0.7]}\n"
               "Second: {template: templates/hazards/Bomb.yaml, position: [2.5, 0.7]}\n"
               "Man: {template: templates/balls/Man.yaml, position: [-2, 0.75]}\n"
               "Woman: {template: templates/balls/Woman.yaml, position: [-8, 0.75]}\n",
               [] {
                   Bomb& bomb = *Scenes::FindObject("First")->GetComponent<Bomb>();
                   // This case brings its moment about itself, on the first poll, unless the bomb
                   // is already blasting.
                   if (!bomb.IsBlasting()) bomb.Blast();
                   return true;
               }},
        Moment{"Capture",
               "Bubble: {template: templates/hazards/Bubble.yaml, position: [0, 1]}\n"
               "Man: {template: templates/balls/Man.yaml, position: [0, 4.5]}\n"
               "Woman: {template: templates/balls/Woman.yaml, position: [-8, 30], RigidBody: {isKinematic: true}}\n",
               [] { return Scenes::FindObject("Bubble")->GetComponent<RetractionSystem>()->Active; }},
        Moment{"Meeting",
               "Ledge: {template: templates/sand/Sand.yaml, position: [0, -0.5], scale: [3, 1]}\n"
               "Woman: {template: templates/balls/Woman.yaml, position: [0, 0.75]}\n"
               "Man: {template: templates/balls/Man.yaml, position: [0.2, 4]}\n",
               [] { return Scenes::FindObject("Man")->GetComponent<Ball>()->MakingLove; }}),
    [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gobble::game
