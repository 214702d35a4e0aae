#pragma once

#include <vector>

#include "game/shell/Controllers.h"

namespace gobble::game {

class BaseSoftCharacter;
class CharacterController;
class InGameController;

/// The comic turn that the eater of the last microbe performs before the level is won.
enum class EndBehaviorType { None, Burp, Fart, Hiccup, Gusto };
ENUM_NAMES(EndBehaviorType, None, Burp, Fart, Hiccup, Gusto)

/// The turn that a level always gets. `Level` is the number that the player sees.
struct HeroActionByLevelData {
    int Level = 0;
    EndBehaviorType ActionType = EndBehaviorType::None;

    RECORD_FIELDS(HeroActionByLevelData, Level, ActionType)
};

/// Lets the eater of the last microbe celebrate, makes everyone blush, freezes the level and then completes it.
/// Each step gives up once a character has died in the meantime.
class WinAnimationController final : public Component, public ILevelController {
public:
    // On levels 6 to 19 a plain slurp may give way to a hiccup or a gusto.
    static constexpr int kFirstSurpriseIndex = 5;
    static constexpr int kLastSurpriseIndex = 18;
    static constexpr float kSurpriseAbove = 0.6f;  // a draw above this brings the surprise
    static constexpr float kHiccupAbove = 0.3f;    // and a second draw above this makes it a hiccup

    void Initialize() override;
    void Activate() override {}
    void Deactivate() override {}

    void ShowWinAnimation(BaseSoftCharacter& character);

    /// The turn for the level at this display index. Moves along the cycling list unless the level has its own.
    EndBehaviorType ChooseReaction(int displayLevelIndex);

private:
    bool IsFailed() const;
    /// Calls back after a while of game time, unless the level has been lost by then.
    void Later(float seconds, Action step);
    void EndWithSmiles(float smileWait);

    std::vector<HeroActionByLevelData> _heroActionTypesByLevel;
    std::vector<EndBehaviorType> _heroActionTypesRnd;
    float _winDelay = 1.5f;  // seconds between the blush and the completion

    Ref<InGameController> _inGameController;
    Ref<CharacterController> _characterController;
    Ref<BaseSoftCharacter> _character;

    // Goes on from level to level for as long as the game runs.
    static inline size_t _currentActionIndex = 0;

    SCENE_FIELDS(WinAnimationController, _heroActionTypesByLevel, _heroActionTypesRnd, _winDelay)
};

}  // namespace gobble::game
