#pragma once

namespace gobble::game {

/// The end of a challenge level. It is kept apart from the main progress: the player's level and its records stay
/// where they were, and play goes back to the current main level.
class ChallengeLevelFlow {
public:
    /// Stores the win and pays the reward the first time. False, doing nothing, while a main level is in play.
    static bool TryComplete();
    /// Leaves the challenge as it stands. False, doing nothing, while a main level is in play.
    static bool TrySkip();

private:
    static void BackToMainLevel();
};

}  // namespace gobble::game
