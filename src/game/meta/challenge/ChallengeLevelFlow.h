#pragma once

#include <string>

namespace gobble::game {

/// The end of a challenge level. It is kept apart from the main progress: the player's level and its records stay
/// where they were. A win shows the win screen and leads back to the challenges; a skip goes back to the current
/// main level.
class ChallengeLevelFlow {
public:
    /// Stores the win and pays the reward the first time, then shows the win screen. False, doing nothing, while a
    /// main level is in play.
    static bool TryComplete();
    /// Goes on from the win screen to the menu's challenges, where the set just played shows what was won. False,
    /// doing nothing, while a main level is in play.
    static bool TryContinue();
    /// Leaves the challenge as it stands. False, doing nothing, while a main level is in play.
    static bool TrySkip();
    /// What the level caption calls the challenge in play, as its set and its number on the grid: "Hard 2".
    /// Empty while a main level is in play.
    static std::string Caption();

private:
    static void BackToMainLevel();
};

}  // namespace gobble::game
