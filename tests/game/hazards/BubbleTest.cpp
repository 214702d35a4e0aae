/*
 * Lets bubbles rise into balls, bombs, stones, characters and hazards, and checks who is drawn in,
 * carried, dropped or lost, and what bursts the bubble. The tests place each bubble in the path of
 * its partner and wait for contact, so heights and gaps decide when they meet. InsideObject is the
 * main witness: it is empty before the capture and again once the load is destroyed.
 */
#include "engine/physics/RigidBody.h"
#include "game/balls/Ball.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/characters/SoftBody.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/Bubble.h"
#include "game/hazards/HazardTest.h"
#include "game/screens/FailController.h"

namespace gobble::game {
namespace {

class BubbleTest : public HazardTest {
protected:
    /// A bubble rises under something that falls on it.
    static std::string Lane(float x, std::string_view load, std::string_view templateName, std::string_view more = "") {
        // The bubble is named after its load, which lets BubbleOf and Holds find it from the
        // load's name alone. It starts at 1.5 and the load at 5, so they meet in between; the
        // extra fields go to the load, not to the bubble.
        return Place(fmt::format("Bubble{}", load), "hazards/Bubble", {x, 1.5f}) +
               Place(load, templateName, {x, 5}, more);
    }
    static Bubble& BubbleOf(std::string_view load) { return Get<Bubble>(fmt::format("Bubble{}", load)); }
    static bool Holds(std::string_view load) {
        // Tested for being set before use, so a bubble with nothing inside simply counts as not
        // holding the load.
        const Ref<IBubbleInteractable> inside = BubbleOf(load).InsideObject;
        return inside && inside->BubbleTransform().GetObject().name == load;
    }
};

TEST_F(BubbleTest, ABallABombAndAStoneAreTakenInAndCarriedUpButAStoneThatMayNotEnterIsNot) {
    // Lanes lie 6 apart, so that each bubble meets its own load. Woman stands on a separate floor
    // away from them.
    StartHazardLevel(Lane(-6, "Man", "balls/Man") + Lane(0, "Bomb", "hazards/Bomb") + Lane(6, "Rock", "hazards/Stone") +
                     Lane(12, "Loose", "hazards/Stone", "Stone: {isAllowRetraction: false}") +
                     Place("Woman", "balls/Woman", {-14, 0.75f}) + SandBlock("Floor", {-14, -0.5f}, {2, 1}));
    RunSeconds(3.5);
    for (const char* load : {"Man", "Bomb", "Rock"}) {
        EXPECT_TRUE(Holds(load)) << load;
        // Loads start at 5 and fall at first, so a height above 6 shows that they were carried up
        // and not merely caught.
        EXPECT_GT(Object(load).GetTransform().Position().y, 6) << load;
        EXPECT_NEAR(Object(load).GetTransform().Position().x, BubbleOf(load).GetTransform().Position().x, 0.6f) << load;
    }
    EXPECT_TRUE(Get<Ball>("Man").IsAlive);
    EXPECT_FALSE(Get<Bomb>("Bomb").IsBlasting());  // a bubble is no blow to a bomb
    EXPECT_FALSE(BubbleOf("Loose").InsideObject);

    // The bubble is not told about the loss; its reference must read as empty by the next frame.
    Object("Rock").Destroy();
    RunFrames(1);
    EXPECT_FALSE(BubbleOf("Rock").InsideObject);

    // A bomb is tossed up when its bubble bursts; a ball just falls.
    const RigidBody& bomb = Get<RigidBody>("Bomb");
    // Taken before either burst, as the common yardstick: the bomb must gain more than 4 on it,
    // the ball less than 1.
    const float rising = bomb.Velocity().y;
    BubbleOf("Bomb").Burst();
    BubbleOf("Man").Burst();
    RunFrames(1);
    EXPECT_GT(bomb.Velocity().y, rising + 4);
    EXPECT_LT(Get<RigidBody>("Man").Velocity().y, rising + 1);
    EXPECT_FALSE(bomb.IsKinematic());
}

// The drawing-in is slowed so that the bubble leaves the level while the ball, held still below it, still hangs under
// its centre.
TEST_F(BubbleTest, ABallStillBeingDrawnInWhenItsBubbleLeavesTheLevelIsLostAndFailsTheLevel) {
    // The bubble starts 1.7 above the man, who is kinematic and so neither falls nor gets pushed.
    StartHazardLevel(Place("Bubble", "hazards/Bubble", {0, 37}, "RetractionSystem: {duration: 4}") +
                     Place("Man", "balls/Man", {0, 35.3f}, "RigidBody: {isKinematic: true}") +
                     Place("Woman", "balls/Woman", {-8, 0.75f}) + SandBlock("Ledge", {-8, -0.5f}, {3, 1}));
    std::vector<std::string> lost;
    Ball::EventScreenOut.Subscribe([&lost](Ball& ball) { lost.push_back(ball.ObjectName()); });
    // Waits for the drawing-in to begin first. Without this the bubble might leave without having
    // touched the ball, and the loss would prove nothing.
    ASSERT_TRUE(RunUntil([] { return Exists("Bubble") && Get<RetractionSystem>("Bubble").Active; }, 3));
    ASSERT_TRUE(RunUntil([] { return !Exists("Bubble"); }, 4));
    ASSERT_TRUE(RunUntil([&lost] { return !lost.empty(); }, 1));
    EXPECT_THAT(lost, testing::ElementsAre("Man"));
    // The fail screen may follow the loss with some delay, so it is waited for and not checked at
    // once.
    EXPECT_TRUE(RunUntil([] { return UIManager::Get<FailController>()->Active; }, 2));
}

TEST_F(BubbleTest, ABubbleCarriesACharacterUpAndDropsItAtAThorn) {
    StartHazardLevel(Place("Bubble", "hazards/Bubble", {0, 1}) + Place("Cell", "characters/RedCell", {0, 4.5f}) +
                     Place("Thorn", "hazards/Thorn", {0, 14}));
    const BaseSoftCharacter& cell = Get<BaseSoftCharacter>("Cell");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Get<Bubble>("Bubble").InsideObject); }, 3));
    ASSERT_TRUE(RunUntil([] { return !Exists("Bubble"); }, 10));
    // Read at the moment the bubble is gone. The cell outlives it and is then measured against
    // this height.
    const float dropHeight = cell.GetCenter().y;
    EXPECT_GT(dropHeight, 10);
    RunSeconds(0.8);
    EXPECT_LT(cell.GetCenter().y, dropHeight - 1);
    EXPECT_FALSE(cell.IsDie());  // the burst does not fling the cell on into the thorn
}

// The cell inside starts there, and so needs no drawing in.
TEST_F(BubbleTest, ACharacterInsideEatsOneThatTouchesTheBubbleWhichGrows) {
    StartHazardLevel(Place("Bubble", "hazards/Bubble", {0, 1}) + Place("Cell", "characters/RedCell", {0, 1}) +
                     Place("Germ", "characters/Microbe", {0.3f, 5}));
    const Bubble& bubble = Get<Bubble>("Bubble");
    // Already set when the level starts, so the meal below cannot be confused with a capture of
    // the microbe.
    ASSERT_TRUE(bubble.InsideObject);
    ASSERT_TRUE(RunUntil([] { return Get<BaseSoftCharacter>("Cell").IsEating(); }, 3));
    // One meal widens the bubble by the factor 1.15: 1.85 * 1.15 is about 2.13.
    EXPECT_NEAR(bubble.GetTransform().LocalScale().x, 1.85f * 1.15f, 0.01f);
    EXPECT_TRUE(Get<BaseSoftCharacter>("Germ").IsTakeovered());
}

TEST_F(BubbleTest, EnemiesSpikesThornsAndBeesBurstBubbles) {
    const auto lane = [](float x, std::string_view hazard, std::string_view templateName, std::string_view more = "") {
        // Same layout as Lane, but the upper object is a hazard and gives the bubble its name. The
        // enemy is made kinematic so that it waits at height 5 instead of falling.
        return Place(fmt::format("Bubble{}", hazard), "hazards/Bubble", {x, 1.5f}) +
               Place(hazard, templateName, {x, 5}, more);
    };
    StartHazardLevel(lane(-9, "Monster", "hazards/Enemy", "RigidBody: {isKinematic: true}") +
                     lane(-3, "Spikes", "hazards/Spikes", "rotation: 180") + lane(3, "Thorn", "hazards/Thorn") +
                     lane(9, "Bee", "hazards/Bee"));
    RunSeconds(1.5);
    for (const char* hazard : {"Monster", "Spikes", "Thorn", "Bee"}) {
        // Asks for the bubbles alone; whether the hazards survive is not part of this test.
        EXPECT_FALSE(Exists(fmt::format("Bubble{}", hazard))) << hazard;
    }
}

}  // namespace
}  // namespace gobble::game
