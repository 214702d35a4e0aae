#pragma once

#include <string>

#include "engine/core/Reflection.h"

namespace gobble::game {

/// Where an interstitial may appear.
enum class InterPlace {
    LevelBetween,
    LevelFail,
    LevelRestart,
    ChallengeLevelBetween,
    ChallengeLevelRestart,
    LoseHeartOnRestart,
    LoseHeartOnExit
};

/// Where a rewarded ad may be offered.
enum class RewardPlace {
    LobbyReroll,
    LobbyEpic,
    DebriefingCoins,
    DebriefingBonusUnlock,
    FailSkipLevel,
    IngameSkipLevel,
    ShopGetCoinsTextbox,
    ShopGetCoinsButtonUI,
    IngameHintLevel,
    RefillButton,
    HintPackButton,
    HeartBar,
    AddCoinsPopup,
    RestartChallenge,
    ChestPopupGet3Keys,
    GetHatPopup,
    ChestPopupOpenChest,
    AddBoltCellPopup,
    HelperAddProgressPlace,
    HelperReset,
    HelperUnlock,
    BonusTime
};
ENUM_NAMES(RewardPlace, LobbyReroll, LobbyEpic, DebriefingCoins, DebriefingBonusUnlock, FailSkipLevel, IngameSkipLevel,
           ShopGetCoinsTextbox, ShopGetCoinsButtonUI, IngameHintLevel, RefillButton, HintPackButton, HeartBar,
           AddCoinsPopup, RestartChallenge, ChestPopupGet3Keys, GetHatPopup, ChestPopupOpenChest, AddBoltCellPopup,
           HelperAddProgressPlace, HelperReset, HelperUnlock, BonusTime)

/// The placement ids of the interstitials.
struct InterPlaceTo {
    static std::string String(InterPlace place);
};

/// The placement ids of the rewarded ads. A place without one gives the empty text.
struct RewardPlaceTo {
    static std::string String(RewardPlace place);
};

}  // namespace gobble::game
