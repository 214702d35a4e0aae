#pragma once

#include <string>

namespace gobble::game {

/// The end of a challenge level. It is kept apart from the main progress: the player's level and its records stay
/// where they were, and play goes back to the current main level.
class ChallengeLevelFlow {
public:
    /// Stores the win and pays the reward the first time. False, doing nothing, while a main level is in play.
    static bool TryComplete();
    /// Leaves the challenge as it stands. False, doing nothing, while a main level is in play.
    static bool TrySkip();
    /// What the level caption calls the challenge in play, as its set and its number on the grid: "Hard 2".
    /// Empty while a main level is in play.
    static std::string Caption();

private:
    static void BackToMainLevel();
};

}  // namespace gobble::game
