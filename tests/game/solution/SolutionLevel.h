#pragma once

#include <string>

#include "game/sand/SandTest.h"
#include "game/solution/SolutionController.h"
#include "game/solution/SolutionPlayer.h"

namespace gobble::game {

/// A small level that its solution wins: a red cell in a hole above a microbe in another, and a straight track
/// between them.
class SolutionLevelTest : public SandTest {
protected:
    static constexpr const char* kTrack = "{positions: [[0, 5], [0, 3], [0, 1], [0, -1], [0, -3], [0, -5]]}";

    static std::string OneTrack() { return fmt::format("[{}]", kTrack); }

    /// `tracks` is the YAML list of the solution's tracks; `more`, further objects.
    static std::string Level(const std::string& tracks = OneTrack(), const std::string& more = "") {
        return R"(
Level:
  template: templates/level/Level.yaml
  children:
    Solution: {SolutionController: {trackList: )" +
               tracks + R"(}}
Sand: {template: templates/sand/Sand.yaml, scale: [20, 20]}
CellHole: {template: templates/sand/CircleHole.yaml, position: [0, 5], scale: 1.2}
GermHole: {template: templates/sand/CircleHole.yaml, position: [0, -5], scale: 1.2}
Cell: {template: templates/characters/RedCell.yaml, position: [0, 5]}
Germ: {template: templates/characters/Microbe.yaml, position: [0, -5]}
)" + more;
    }

    /// The level on the single-touch eraser in place of the pair of erasers.
    static std::string OnSingleTouch(std::string level) {
        const std::string children = "  children:\n";
        level.insert(level.find(children) + children.size(),
                     "    Eraser: remove\n    Gameplay: remove\n"
                     "    Finger: {template: templates/sand/SingleTouchEraser.yaml}\n");
        return level;
    }

    /// Launches on the level, and runs until its controllers have started.
    void LaunchLevel(const std::string& yaml) {
        WriteAsset("levels/TestLevel.yaml", yaml);
        gameConfig += std::string(gameConfig.empty() ? "" : ", ") + R"("Levels": ["TestLevel"])";
        Launch();
        if (!RunUntil([] { return static_cast<bool>(Solution()); }, 60)) throw Error("The level never started");
    }

    static Ref<SolutionController> Solution() { return LevelControlManager::Get<SolutionController>(); }
    static SolutionPlayer& Replay() { return *Solution()->Player(); }
    static bool IsWon() { return State() == LevelState::Over || State() == LevelState::Complete; }
};

}  // namespace gobble::game
