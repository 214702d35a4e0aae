/*
 * Plays laser cannons in small levels and checks whom the beams harm, what a cannon reports of a
 * body passing through, and when the hum sounds. The fixture lays out rows of cannon, sand and
 * target; the tests subscribe to events, let the game run and compare the names gathered.
 */
#include "engine/media/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/balls/Ball.h"
#include "game/characters/BaseSoftCharacter.h"
#include "game/hazards/Bee.h"
#include "game/hazards/Bomb.h"
#include "game/hazards/Bubble.h"
#include "game/hazards/Enemy.h"
#include "game/hazards/HazardTest.h"
#include "game/hazards/Prax_LaserDemo.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

class LaserTest : public HazardTest {
protected:
    /// A cannon at the left of each row fires to the right, through a pillar of sand, at what stands on a shelf.
    static std::string Row(int row, std::string_view target, std::string_view templateName, float height,
                           std::string_view more = "") {
        // Rows lie 3 apart: row 2 has its floor at 6, so its shelf is centred at 5.5 with its top
        // at 6. Cannon and target share one height above it, which puts the target in the line of
        // fire.
        const float floor = 3.0f * static_cast<float>(row);
        return SandBlock(fmt::format("Shelf{}", row), {6, floor - 0.5f}, {6, 1}) +
               Place(fmt::format("Cannon{}", row), "hazards/LaserCannon", {-8, floor + height}) +
               Place(target, templateName, {5, floor + height}, more);
    }

    static bool Hums() { return IsPlaying("LazerWorks"); }
};

TEST_F(LaserTest, SandStopsTheBeamsUntilItIsErasedThenEachKindOfTargetHasItsHarm) {
    std::vector<std::string> harmed;
    // Each handler holds a copy of this lambda, but the copies refer to the same list.
    const auto note = [&harmed](const Component& what) { harmed.push_back(what.ObjectName()); };
    Ball::EventDieFromLazer.Subscribe([note](Ball& ball) { note(ball); });
    Bee::StaticEventDie.Subscribe([note](Bee& bee) { note(bee); });
    Enemy::EventStaticInLazerRay.Subscribe([note](Enemy& enemy) { note(enemy); });
    Bomb::StaticEventBlast.Subscribe([note](Bomb& bomb) { note(bomb); });
    BaseSoftCharacter::EventDieFromLazer.Subscribe([note](BaseSoftCharacter& germ) { note(germ); });

    // The ball's row is the lowest, so that its fail screen comes last; a bubble floats up to its ceiling.
    StartHazardLevel(SandBlock("Pillar", {0, 8}, {1, 18}) + Row(0, "Man", "balls/Man", 0.75f) +
                     Row(1, "Bee", "hazards/Bee", 0.5f) + Row(2, "Monster", "hazards/Enemy", 0.7f) +
                     Row(3, "Bomb", "hazards/Bomb", 0.65f, "children: {BlastArea: {scale: 1}}") +
                     Row(4, "Germ", "characters/Microbe", 0.4f) + Row(5, "Bubble", "hazards/Bubble", 1.3f) +
                     SandBlock("Ceiling", {6, 18.1f}, {6, 1}) + Place("Woman", "balls/Woman", {-14, 22}) +
                     SandBlock("Perch", {-14, 20.5f}, {2, 1}));
    RunSeconds(1.5);
    EXPECT_THAT(harmed, testing::IsEmpty());
    EXPECT_TRUE(Get<Bubble>("Bubble").IsActive);
    EXPECT_TRUE(Hums());

    // The stroke spans the cannons' heights, 0.75 in row 0 to 16.3 in row 5, so one drag opens all
    // the rows.
    Player::Drag(std::vector<Vec2>{{0, 17.5f}, {0, -0.5f}});
    RunSeconds(0.3);
    EXPECT_FALSE(Exists("Bubble"));
    // The order of the harm is left open but its count is not: a second event from one target
    // would fail this.
    EXPECT_THAT(harmed, testing::UnorderedElementsAre("Bee", "Monster", "Bomb", "Germ", "Man"));
    EXPECT_FALSE(Get<Ball>("Man").IsAlive);
}

TEST_F(LaserTest, ABodyFallingThroughTheBeamIsToldOfOnceAndTheFreeRunAfterIt) {
    StartHazardLevel(Place("Cannon", "hazards/LaserCannon", {-6, 2}) + Place("Rock", "hazards/Stone", {0, 6}));
    Prax_LaserDemo& cannon = Get<Prax_LaserDemo>("Cannon");
    std::vector<std::string> hits;
    int works = 0;
    // The body may be an empty reference; "none" would then show up in the list.
    cannon.EventHit.Subscribe(
        [&hits](const Ref<RigidBody>& body) { hits.push_back(body ? body->ObjectName() : "none"); });
    cannon.EventWorks.Subscribe([&works] { ++works; });
    ASSERT_TRUE(RunUntil([&hits] { return !hits.empty(); }, 2));
    EXPECT_TRUE(cannon.ModeHit);
    RunSeconds(1);
    EXPECT_THAT(hits, testing::ElementsAre("Rock"));
    EXPECT_EQ(works, 1);
    EXPECT_FALSE(cannon.ModeHit);
}

TEST_F(LaserTest, TheHumFollowsPauseAndResumeStopsWhenTheLevelGoesAndALevelWithoutCannonsIsSilent) {
    StartHazardLevel(Place("Cannon", "hazards/LaserCannon", {-6, 2}));
    RunSeconds(0.2);
    // The helper first looks for silence after a pause, which a hum that never started would pass
    // too.
    ASSERT_TRUE(Hums());
    ExpectLoopFollowsTheLevel("LazerWorks", "Cannon");
}

}  // namespace
}  // namespace gobble::game
