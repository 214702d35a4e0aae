/*
 * Plays a level in the editor with recording on, draws two strokes, and compares the controller's
 * tracks with them. It then leaves the level, catches the YAML that is printed to standard output
 * and loads that text as a scene of its own, so that printing is judged by the loader that reads
 * it back. The level starts with one track that has a delay and actions, which shows what a new
 * recording keeps of an old track.
 */
#include <sstream>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "game/solution/SolutionLevel.h"
#include "game/solution/TrackIndicator.h"

namespace gobble::game {
namespace {

/// The editor, with a level that records its solution.
class RecordingTest : public SolutionLevelTest {
protected:
    void Configure(EngineOptions& options) override { options.isEditor = true; }
};

TEST_F(RecordingTest, StrokesBecomeTracksThatTheLevelFileTakesBack) {
    // A track recorded again keeps its actions, and they are printed with it.
    constexpr std::string_view kCrate = "Crate: {template: templates/hazards/Stone.yaml, position: [8, 9]}\n";
    // `Level()` puts its first argument straight after `trackList: `, so this text closes the list
    // itself and goes on with `Recording: true` as another field of the controller.
    LaunchLevel(
        Level("[{name: Old, startDelay: 3, positions: [[0, 0]], RigidbodyAction: [{Rigidbody: /Crate, Type: "
              "Dynamic, Time: OnEnd, Delay: 1.5}], DestroyObject: [{TargetObject: /Crate}]}], Recording: true",
              std::string(kCrate)));
    WaitForLevel();
    const std::vector<Vec2> first{{-6, 8}, {-6, 2}};
    const std::vector<Vec2> second{{6, 8}, {6, 4}, {7, 2}};
    Player::Drag(first);
    Player::Drag(second);

    // A copy, since the controller that owns the list is replaced on leaving the level, and the
    // tracks are still needed to compare with the pasted ones.
    const std::vector<TrackItem> tracks = Solution()->TrackList();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].name, "TRACK 1 -----");
    EXPECT_EQ(tracks[0].startDelay, 3) << "a track that is recorded again keeps its delay";
    EXPECT_EQ(tracks[1].name, "TRACK 2 -----");
    EXPECT_EQ(tracks[1].startDelay, TrackItem::kLeastStartDelay);
    for (size_t i = 0; i < 2; ++i) {
        const std::vector<Vec2>& stroke = i == 0 ? first : second;
        EXPECT_LT(glm::distance(tracks[i].positions.front(), stroke.front()), 0.05f);
        // The finger cuts, and so records, once it has moved 0.1 on.
        EXPECT_LT(glm::distance(tracks[i].positions.back(), stroke.back()), 0.11f);
        // Both strokes are at least 6 long, so more than 20 points put them about 0.3 apart or
        // closer on average.
        EXPECT_GT(tracks[i].positions.size(), 20u);
    }
    EXPECT_FALSE(Scenes::Find<TrackIndicator>()->StepItems().empty()) << "the last track is shown";

    // What is printed on leaving is what a level file takes.
    testing::internal::CaptureStdout();
    Player::Press(Key::R);
    // A single track means that the level is loaded anew from its file, without the two recorded
    // ones.
    ASSERT_TRUE(RunUntil([] { return !Solution() || Solution()->TrackList().size() == 1; }, 10));
    const std::string printed = testing::internal::GetCapturedStdout();
    // The first printed line is not part of the YAML and is cut off.
    const std::string text = printed.substr(printed.find('\n') + 1);
    ASSERT_NE(text.find("TRACK 2 -----"), std::string::npos) << printed;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 120u) << "as long as a level's lines";
    // The printed text goes under `children:`, while the crate stands unindented after it, at the
    // root, where the path `/Crate` looks for it.
    LoadScene("Pasted:\n  children:\n" + text + std::string(kCrate), "Pasted");
    const std::vector<TrackItem>& pasted = Get<SolutionController>("Pasted/Solution").TrackList();
    ASSERT_EQ(pasted.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(pasted[i].name, tracks[i].name);
        EXPECT_EQ(pasted[i].startDelay, tracks[i].startDelay);
        ASSERT_EQ(pasted[i].positions.size(), tracks[i].positions.size());
        for (size_t k = 0; k < pasted[i].positions.size(); ++k) {
            EXPECT_LT(glm::distance(pasted[i].positions[k], tracks[i].positions[k]), 0.006f);
        }
    }
    // The references lead to the pasted level's own crate.
    const auto isPastedCrate = [](const SceneObject& object) {
        // The level file names a Crate too, so the name alone would not tell which one a reference
        // has found.
        return object.name == "Crate" && object.GetScene().Name() == "Pasted";
    };
    ASSERT_EQ(pasted[0].RigidbodyAction.size(), 1u);
    const RigidbodyActionItem& body = pasted[0].RigidbodyAction[0];
    ASSERT_TRUE(body.Rigidbody);
    EXPECT_TRUE(isPastedCrate(body.Rigidbody->GetObject()));
    EXPECT_EQ(body.Type, RigidbodyActionType::Dynamic);
    EXPECT_EQ(body.Time, RigidbodyActionTime::OnEnd);
    EXPECT_EQ(body.Delay, 1.5f);
    ASSERT_EQ(pasted[0].DestroyObject.size(), 1u);
    ASSERT_TRUE(pasted[0].DestroyObject[0].TargetObject);
    EXPECT_TRUE(isPastedCrate(*pasted[0].DestroyObject[0].TargetObject));
    EXPECT_FALSE(pasted[0].DestroyObject[0].TargetComponent);
    EXPECT_TRUE(pasted[1].RigidbodyAction.empty());
}

}  // namespace
}  // namespace gobble::game
