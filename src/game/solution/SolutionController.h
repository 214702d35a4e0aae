#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Holds a level's solution, and guides the player's finger along it.
class SolutionController final : public Component, public ILevelController {
public:
    /// The next level to be activated plays its solution.
    static inline bool NeedShowSolution = false;

    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

    bool HasSolution() const { return false; }

    void RecordNewTrackPosition(Vec2 /*point*/) {}
    void RecordAndShowNextTrack() {}

private:
    SCENE_FIELDS(SolutionController)
};

}  // namespace gobble::game
