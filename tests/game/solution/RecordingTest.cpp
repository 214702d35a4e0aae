#include <sstream>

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
    LaunchLevel(Level("[{name: Old, startDelay: 3, positions: [[0, 0]]}], Recording: true"));
    WaitForLevel();
    const std::vector<Vec2> first{{-6, 8}, {-6, 2}};
    const std::vector<Vec2> second{{6, 8}, {6, 4}, {7, 2}};
    Player::Drag(first);
    Player::Drag(second);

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
        EXPECT_GT(tracks[i].positions.size(), 20u);
    }
    EXPECT_FALSE(Scenes::Find<TrackIndicator>()->StepItems().empty()) << "the last track is shown";

    // What is printed on leaving is what a level file takes.
    testing::internal::CaptureStdout();
    Player::Press(Key::R);
    ASSERT_TRUE(RunUntil([] { return !Solution() || Solution()->TrackList().size() == 1; }, 10));
    const std::string printed = testing::internal::GetCapturedStdout();
    const std::string text = printed.substr(printed.find('\n') + 1);
    ASSERT_NE(text.find("TRACK 2 -----"), std::string::npos) << printed;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 120u) << "as long as a level's lines";
    LoadScene("Pasted:\n  children:\n" + text, "Pasted");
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
}

}  // namespace
}  // namespace gobble::game
