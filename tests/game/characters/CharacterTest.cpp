/*
 * Plays out short scenes with ring-shaped soft characters and checks what eating, merging,
 * growing, dying and facial expressions leave behind. Start joins YAML entries into one scene,
 * initializes the game manager, subscribes a death counter and runs a first frame. The tests then
 * find characters by name, let time pass, and compare counts, ring points and animator states.
 * Many outcomes come from real falling and contact, so start positions, sizes and waiting times
 * belong to the expectations and cannot be changed on their own.
 */
#include "app/Application.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/characters/CharacterCollisionController.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/CharacterController.h"
#include "game/characters/CharacterSoftPoint.h"
#include "game/characters/JumpUpEnemySystem.h"
#include "game/characters/SoftBody.h"
#include "game/characters/SoftCharacters.h"
#include "game/sand/EraserController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SoundControllers.h"
#include "support/CharacterStage.h"
#include "support/EngineTest.h"

namespace gobble::game {
namespace {

class CharacterTest : public EngineTest {
protected:
    void Install(EngineOptions options) override { InstallApplication(std::move(options)); }

    static std::string Red(std::string_view name, float x, float y) {
        // The doubled braces are fmt's escape for literal ones. The closing newline makes the
        // result a whole top-level YAML entry, so that several can be joined with plus.
        return fmt::format("{}: {{template: templates/characters/RedCell.yaml, position: [{}, {}]}}\n", name, x, y);
    }
    static std::string Germ(std::string_view name, float x, float y) {
        return fmt::format("{}: {{template: templates/characters/Microbe.yaml, position: [{}, {}]}}\n", name, x, y);
    }

    /// One more microbe lies buried, so that nothing is won.
    void Start(const std::string& objects) {
        LoadScene(std::string(kCharacterStage) + Germ("Spare", 18, -18) + objects);
        Get<GameManager>("Game").Initialize();
        // Subscribed before the first frame runs, so a death in that very frame is counted too.
        CharacterController::OnCharacterDied.Subscribe([this] { ++deaths; });
        RunFrames(1);
    }

    static BaseSoftCharacter& Blob(std::string_view name) { return Get<BaseSoftCharacter>(name); }
    static CharacterContent& Face(std::string_view name) {
        return *Blob(name).Content().GetComponent<CharacterContent>();
    }
    static std::string_view Mouth(std::string_view name) { return Face(name).MouthAnimator->StateName(); }
    static AudioSource& Sound(std::string_view name) { return *Get<SoundController>("Sounds").GetSound(name); }
    static CharacterSoftPoint& PointOf(std::string_view name, int index = 0) {
        return *Blob(name).SoftBody()->SoftPoints()->at(index).As<CharacterSoftPoint>();
    }
    // Adds size directly, with no victim and no contact, so a test can set who is bigger before
    // the bodies meet.
    static void Grow(std::string_view name, int by) { Blob(name).PerformRise({.AddEat = by, .IsMerge = true}); }

    /// The points still go round the centre once, in their order, and no wall of the sand cuts the ring.
    static void ExpectWhole(std::string_view name) {
        const SoftBody& ring = *Blob(name).SoftBody();
        const LayerMask sand = LayerMask::Of(Layers::IndexOf("Sand"));
        for (const Ref<SoftPoint>& point : *ring.SoftPoints()) {
            const Vec3 arm = point->position() - ring.Position;
            // The z of the cross product is positive when the next point lies counter-clockwise
            // from this one. An arm of (1, 0) followed by (0, 1) gives 1; the same two in swapped
            // order give -1, which is how a folded or crossed ring shows itself.
            EXPECT_GT(glm::cross(arm, point->ObjectIamConnectedTo->position() - ring.Position).z, 0) << name;
            // The ray passes the point's centre by 0.7 of its sphere's radius. At radius 0.8 that
            // is 0.56, so sand may press into the outer 0.24 without failing the check, while a
            // wall between the centre and the point does fail it.
            const float reach = glm::length(arm) + 0.7f * point->Collider->Radius();
            EXPECT_FALSE(Physics::CastRay({ring.Position, Normalized(arm)}, reach, sand)) << name;
        }
    }

    // Counts microbes as well as red cells. Each test runs on a fresh fixture and so starts from
    // zero.
    int deaths = 0;
};

TEST_F(CharacterTest, ARedCellFallsOnAMicrobeEatsItAndGrows) {
    Start(Germ("Meal", 0, 1) + Red("Hero", 0.1f, 4));
    ASSERT_TRUE(RunUntil([] { return Blob("Hero").IsEating(); }));
    EXPECT_TRUE(Blob("Meal").IsTakeovered());
    // The victim goes in two stages: after 0.3 s it is switched off but can still be looked up,
    // and 0.4 s later the object itself is gone. The first stage therefore asks IsActive and the
    // second asks Exists.
    RunSeconds(0.3);
    EXPECT_FALSE(Blob("Meal").IsActive());
    EXPECT_EQ(Mouth("Hero"), "MouthEatStart");

    RunSeconds(0.4);
    EXPECT_FALSE(Exists("Meal"));
    EXPECT_EQ(Blob("Hero").CountEated(), 1);
    EXPECT_TRUE(Blob("Hero").IsReadyForAction());
    EXPECT_FLOAT_EQ(Sound("Eat").Pitch(), 1);
    EXPECT_FLOAT_EQ(Sound("Gulp_1").Pitch(), 1.23f);
    RunSeconds(0.5);
    EXPECT_EQ(Mouth("Hero"), "Slurp");
    EXPECT_EQ(deaths, 0);
}

TEST_F(CharacterTest, ABiggerMicrobeEatsARedCellAndFailsTheLevel) {
    Start(Germ("Bully", 0, 1.5f) + Red("Hero", 0.1f, 5) + Red("Friend", -8, 1));
    // The microbe has to be the bigger one, 3 against 2, since at equal size the red cell eats it,
    // as in the test before. The meal adds the victim's size: 3 + 2 gives the 5 expected below.
    Grow("Bully", 3);
    Grow("Hero", 2);
    ASSERT_TRUE(RunUntil([this] { return deaths > 0; }));
    RunSeconds(0.6);
    EXPECT_FALSE(Exists("Hero"));
    EXPECT_EQ(Blob("Bully").CountEated(), 5);
    EXPECT_EQ(Mouth("Bully"), "Smile");
    EXPECT_EQ(Mouth("Friend"), "MouthSad");
    EXPECT_TRUE(Get<CharacterController>("Characters").IsLevelFail());
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterTest, AMicrobeStartedGrownEatsARedCellOfSizeZero) {
    Start("Bully: {template: templates/characters/Microbe.yaml, position: [0, 1.5], Riser: {size: 3}}\n" +
          Red("Hero", 0.1f, 5));
    // The size given to Riser in the scene already counts as eaten at the start and has its 12
    // points. A victim of size zero still adds one, so 3 becomes 4.
    EXPECT_EQ(Blob("Bully").CountEated(), 3);
    EXPECT_EQ(Blob("Bully").SoftBody()->PointsCount(), 12);
    ASSERT_TRUE(RunUntil([this] { return deaths > 0; }));
    EXPECT_EQ(Blob("Bully").CountEated(), 4);
}

TEST_F(CharacterTest, TheHoleUnderACharacterGrowsOnTwoLinesAndTheSecondStartsBelowTheFirst) {
    // The lines as the registry has them before a level's template tunes the first.
    LoadScene("Registry: {CharacterController: {}}");
    const CharacterController& registry = Get<CharacterController>("Registry");
    // Up to size 11 each step adds 0.16: 0.5 + 11 * 0.16 = 2.26. From 12 on a step adds about
    // 0.2389: 2.3889 + 8 * 0.2389 gives 4.3 at size 20. The first line would reach 2.42 at size
    // 12, so the hole grows by less than either slope between 11 and 12.
    const std::pair<int, float> holes[] = {{0, 0.5f},   {1, 0.66f},    {5, 1.3f},  {10, 2.1f},
                                           {11, 2.26f}, {12, 2.3889f}, {20, 4.3f}, {25, 5.4944f}};
    for (const auto& [size, radius] : holes) EXPECT_NEAR(registry.GetHoleSize(size), radius, 1e-3f) << size;
}

TEST_F(CharacterTest, RedCellsMergeAndMicrobesDoNot) {
    Start(Red("Big", 0, 1.5f) + Red("Small", 0.1f, 4) + Germ("A", 8, 1) + Germ("B", 8.1f, 3));
    Grow("Big", 3);
    Grow("Small", 2);
    RunSeconds(3);
    // A merge yields more than a meal does: sizes 3 and 2 end at 9 here, where a microbe of 3 that
    // eats a cell of 2 ends at 5. The points do not follow the count one for one: size 3 has 12 of
    // them, size 9 has 15 and size 20 has 20.
    EXPECT_EQ(Blob("Big").CountEated(), 9);
    EXPECT_EQ(Blob("Big").SoftBody()->PointsCount(), 15);
    // The absorbed cell is still found by name and is merely inactive in the hierarchy, so Exists
    // would not tell that it was merged.
    EXPECT_FALSE(Object("Small").IsActiveInHierarchy());
    EXPECT_TRUE(Blob("A").IsReadyForAction() && Blob("B").IsReadyForAction());

    // The merged one goes with its host, and the registry must not trip over it.
    PointOf("Big").HitLaser();
    // One hit does not kill; the next test sees no death after the first and one after the second.
    PointOf("Big").HitLaser();
    RunFrames(1);
    Get<CharacterController>("Characters").ShowAllSmiles();
    EXPECT_EQ(Mouth("A"), "Smile");
}

TEST_F(CharacterTest, ABusyEaterRefusesAndAVictimThatDiesFirstIsNoMeal) {
    Start(Red("Hero", 0, 1) + Germ("First", 5, 1) + Germ("Second", -5, 1));
    auto& rules = Get<CharacterCollisionController>("Contacts");
    // The result names the eater by argument position, and Hero is passed second. The call also
    // starts the meal, which is what makes Hero too busy for the next microbe, so the two calls
    // cannot be swapped.
    EXPECT_EQ(rules.AnalyzeCollision(Blob("First"), Blob("Hero")), CharacterCollisionEffect::SecondIsEater);
    EXPECT_EQ(rules.AnalyzeCollision(Blob("Hero"), Blob("Second")), CharacterCollisionEffect::None);
    EXPECT_FALSE(Blob("Second").IsTakeovered());

    PointOf("First").HitLaser();
    EXPECT_EQ(deaths, 0);
    // Hits add up for the whole character, not for one point: the first struck point 0, this one
    // strikes point 1 and kills. Being taken over does not shield the victim.
    PointOf("First", 1).HitLaser();
    EXPECT_EQ(deaths, 1);
    // Longer than the 0.7 s in which a meal is over in the first test, so a count of zero means
    // that the meal was dropped and not that it is still going on.
    RunSeconds(1);
    EXPECT_FALSE(Exists("First"));
    EXPECT_TRUE(Blob("Hero").IsReadyForAction());
    EXPECT_EQ(Blob("Hero").CountEated(), 0);
}

TEST_F(CharacterTest, BeesThornsSpikesAndBlastsBlackenAndOnlyThornsAndSpikesPin) {
    // Four cells fall from height 8 onto colliders at height 5, set half a unit to the side so
    // that a body which is not pinned slides off. Sharp has its collider on a child, so the
    // contact must be traced up to the Spikes on the parent. Blunt has Spikes without the deathly
    // flag and must leave its cell unharmed.
    Start(Red("Stung", -12, 8) + Red("Pricked", -6, 8) + Red("Spiked", 0, 8) + Red("Spared", 6, 8) +
          Red("Blasted", 12, 1) + R"(
Bee: {position: [-12.5, 5], tag: Bee, SphereCollider: {}}
Thorn: {position: [-6.5, 5], tag: Thorn, SphereCollider: {}, Spikes: {isDeathlyForCharacters: true}}
Sharp: {position: [-0.5, 5], Spikes: {isDeathlyForCharacters: true}, children: {Tip: {SphereCollider: {}}}}
Blunt: {position: [5.5, 5], Spikes: {}, SphereCollider: {}})");
    // No bomb is placed: the blast reaction is called directly, with the bee's transform as its
    // argument.
    PointOf("Blasted").ActionInBombBlastArea(Object("Bee").GetTransform());
    RunSeconds(4);

    EXPECT_EQ(deaths, 4);
    for (const char* name : {"Stung", "Pricked", "Spiked", "Blasted"}) {
        // Dead and yet active: the blackened body stays in the scene, so its face and colour can
        // still be read after four seconds.
        EXPECT_TRUE(Blob(name).IsDie() && Blob(name).IsActive()) << name;
        EXPECT_TRUE(Face(name).DieContent->IsActive()) << name;
        EXPECT_EQ(Blob(name).GetComponentInChildren<MeshRenderer>()->GetColor(), kBlack) << name;
    }
    EXPECT_NE(Blob("Spared").GetComponentInChildren<MeshRenderer>()->GetColor(), kBlack);
    // A pinned body hangs near the hazard's height of 5, while one that slid off has come down
    // below 1. The bee kills without pinning, and the harmless spikes do neither.
    for (const char* name : {"Pricked", "Spiked"}) EXPECT_GT(Blob(name).Position().y, 4) << name;
    for (const char* name : {"Stung", "Spared"}) EXPECT_LT(Blob(name).Position().y, 1) << name;
}

TEST_F(CharacterTest, OnlyTheFirstFallOutOfTheLevelIsHandled) {
    // First starts 20 units lower and so drops out earlier. It is removed, while Second ends up
    // dead but still in the scene, and the two together raise a single death.
    Start(Red("First", 25, -30) + Germ("Second", 30, -10));
    RunSeconds(4);
    EXPECT_FALSE(Exists("First"));
    EXPECT_TRUE(Blob("Second").IsDie());
    EXPECT_EQ(deaths, 1);
}

TEST_F(CharacterTest, GrowsToSizeTwentyInSolidSandAndStaysOutOfIt) {
    Start(Red("Steady", -10, -8) + Red("Sudden", 3, -8));
    // Two ways to the same size: twenty at once here, and one at a time with 1.5 s to settle
    // below. Sudden is checked after the loop, when it has had 30 s.
    Grow("Sudden", 20);
    for (int size = 1; size <= 20; ++size) {
        Grow("Steady", 1);
        RunSeconds(1.5);
        ExpectWhole("Steady");
    }
    ExpectWhole("Sudden");
    EXPECT_EQ(Blob("Steady").SoftBody()->PointsCount(), 20);
    EXPECT_FLOAT_EQ(PointOf("Steady").Collider->Radius(), 0.8f);
    EXPECT_NEAR(Blob("Steady").SoftBody()->GetScaleFactor().y, 1, 0.05f);
}

TEST_F(CharacterTest, RingsDroppedFromHighUpStayOutOfTheSand) {
    std::string microbes;
    for (int i = 0; i < 9; ++i) microbes += Germ(fmt::format("Drop{}", i), -16 + 4.1f * i, 35 + 0.13f * i);
    Start(microbes);
    for (int i = 0; i < 9; ++i) {
        Blob(fmt::format("Drop{}", i)).GetComponent<JumpUpEnemySystem>()->Deactivate();
        // Rings 0, 3 and 6 keep their starting size and the others grow by their own index, so
        // sizes from 0 to 8 land on flat ground as well as in pits. The pits have radius 1.98 and
        // centres 4 apart, which leaves ridges just 0.04 wide.
        if (i % 3 > 0) Grow(fmt::format("Drop{}", i), i);
        // Flat ground, pits, and the thin ridges between pits.
        if (i > 2) Get<EraserController>("Eraser").CreateCircleSegmentHole({-15.5f + 4.0f * i, 0}, 1.98f, 20, 0, 360);
    }
    RunSeconds(10);
    for (int i = 0; i < 9; ++i) {
        ExpectWhole(fmt::format("Drop{}", i));
        // A pit's floor lies at -1.98, so a centre above -1.5 allows for resting in a pit but not
        // for sinking through it.
        EXPECT_GT(Blob(fmt::format("Drop{}", i)).Position().y, -1.5f) << i;
    }
}

TEST_F(CharacterTest, RollsDownAOneStrokeTunnel) {
    Start(Red("Hero", -10, -2));
    // The tunnel falls 3.5 over a length of 14, a slope of one in four, and the cell must roll
    // nearly to its end at x = 4 by itself.
    Get<EraserController>("Eraser").CreateLongHole({-10, -2.5f}, {4, -6}, 1, 20, false, false, false);
    EXPECT_TRUE(RunUntil([] { return Blob("Hero").Position().x > 3; }, 8)) << Blob("Hero").Position().x;
}

TEST_F(CharacterTest, KeepsItsOwnerWhenItGrowsWhileABubbleDrawsItIn) {
    Start(Red("Hero", 0, 5) + "Bubble: {position: [3, 9], scale: 2}");
    // Plays the bubble's part by hand: announce the entry, hang the ring under the bubble, then
    // pull it to the bubble's centre. Growing now creates points while the ring has a foreign
    // parent, so their owner cannot be found by looking up the hierarchy.
    PointOf("Hero").StartEnterBubble();
    Transform& ring = PointOf("Hero").BubbleTransform();
    ring.SetParent(Object("Bubble").GetTransform());
    ring.SetLocalPosition({});
    Grow("Hero", 5);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(Vec2(Blob("Hero").Position()), Vec2(3, 9)), 0.1f);

    // The parent is restored before the entry is ended, the reverse of the order above.
    ring.SetParent(Blob("Hero").GetTransform());
    PointOf("Hero").EndEnterBubble();
    RunSeconds(4);
    ExpectWhole("Hero");
    // Index 12 is there thanks to the growth, since a ring of size 3 has just points 0 to 11. The
    // blast on it must still reach Hero.
    PointOf("Hero", 12).ActionInBombBlastArea(ring);
    EXPECT_TRUE(Blob("Hero").IsDie());
}

TEST_F(CharacterTest, PupilsFollowTheNearestTargetThatIsLeft) {
    Start(Red("Hero", 0, 0.75f) + Germ("Near", -5, 0.75f) + Germ("Far", 9, 0.75f));
    const Transform& pupil = *Face("Hero").Pupil;
    RunSeconds(0.5);
    EXPECT_LT(pupil.LocalPosition().x, -0.07f);
    // Leaving the registry's lists is enough to lose the gaze: Near is 5 away on the left, Far is
    // 9 away on the right, and the pupil changes sides.
    Get<CharacterController>("Characters").RemoveCharacterFromLists(Blob("Near"), true);
    RunSeconds(0.5);
    EXPECT_GT(pupil.LocalPosition().x, 0.07f);
    Blob("Hero").LookForward();
    RunSeconds(0.5);
    // Compared exactly, because looking forward must end at the centre itself and not just close
    // to it.
    EXPECT_EQ(pupil.LocalPosition(), Vec3());
}

TEST_F(CharacterTest, BothTemplatesPlayEveryExpressionAndAFartEndsNearby) {
    Start(Red("Hero", 0, 0.75f) + Germ("Villain", 8, 0.75f));
    using Self = BaseSoftCharacter;
    // Pointers to members let one loop run the eight expressions on both templates. The check is
    // the empty error log afterwards; what the mouths show is not compared here.
    for (const auto show : {&Self::ShowBurp, &Self::ShowSlurp, &Self::ShowHiccup, &Self::ShowGusto, &Self::ShowOuch,
                            &Self::ShowBlush, &Self::ShowMadLaugh, &Self::ShowSadFace}) {
        for (const char* name : {"Hero", "Villain"}) (Blob(name).*show)();
        RunSeconds(0.8);
    }
    EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());

    Blob("Hero").ShowBurp();
    // Asked for while the burp still plays, the slurp must not replace it.
    Blob("Hero").ShowSlurp();
    EXPECT_EQ(Mouth("Hero"), "Burp");

    Blob("Hero").ShowFart();
    RunSeconds(1.4);
    EXPECT_THAT(Blob("Hero").Position().y, testing::AllOf(testing::Gt(2), testing::Lt(5)));
}

}  // namespace
}  // namespace gobble::game
