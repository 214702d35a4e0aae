#pragma once

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "game/GameTest.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {

/// Plays small levels of hazards in the whole game: the level template with whatever the test lays over its controller
/// of balls, and the test's objects. The level's marks are 27 below and 40 above the middle.
class HazardTest : public GameTest {
protected:
    void StartHazardLevel(const std::string& objects, std::string_view balls = "{}") {
        StartLevelFromText(R"(
Level:
  template: templates/level/Level.yaml
  children:
    Balls: )" + std::string(balls) +
                           "\n" + objects);
    }

    /// An object made from one of the hazard templates.
    static std::string Place(std::string_view name, std::string_view templateName, Vec2 at,
                             std::string_view more = "") {
        return fmt::format("{}: {{template: templates/{}.yaml, position: [{}, {}]{}{}}}\n", name, templateName, at.x,
                           at.y, more.empty() ? "" : ", ", more);
    }
    /// A block of sand, by its middle and size.
    static std::string SandBlock(std::string_view name, Vec2 middle, Vec2 size) {
        return fmt::format("{}: {{template: templates/sand/Sand.yaml, position: [{}, {}], scale: [{}, {}]}}\n", name,
                           middle.x, middle.y, size.x, size.y);
    }

    static bool IsSand(Vec2 point) {
        return !Physics::OverlapSphere({point, 0}, 0.05f, LayerMask::Of(Layers::IndexOf("Sand"))).empty();
    }
    static bool IsPlaying(std::string_view sound) {
        return GameManager::Get<SoundController>()->GetSound(sound)->IsPlaying();
    }

    /// A hazard's looping sound, playing now, rests while the level is paused and stops once a restart has taken the
    /// hazard away.
    void ExpectLoopFollowsTheLevel(std::string_view sound, std::string_view hazard) {
        SCOPED_TRACE(sound);
        Flow().PauseLevel();
        RunFrames(2);
        EXPECT_FALSE(IsPlaying(sound));
        Flow().ResumeLevel();
        RunFrames(2);
        EXPECT_TRUE(IsPlaying(sound));
        Flow().RestartLevel();
        ASSERT_TRUE(RunUntil([hazard] { return !Exists(hazard); }, 10));
        EXPECT_FALSE(IsPlaying(sound));
    }
};

}  // namespace gobble::game
