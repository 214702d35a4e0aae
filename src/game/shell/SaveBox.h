#pragma once

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Reflection.h"

namespace gobble::game {

enum class ChallengeId { HardLevel, EpicLevel };
ENUM_NAMES(ChallengeId, HardLevel, EpicLevel)

enum class MainMenuTabId { Selector, Shop, Challenge };
ENUM_NAMES(MainMenuTabId, Selector, Shop, Challenge)

enum class ShopId { Ink, Wardrobe };
ENUM_NAMES(ShopId, Ink, Wardrobe)

/// The player's progress and settings. Each field is stored under its own name, so none may be renamed.
struct SaveBox {
    bool enableSounds = true;
    bool enableMusic = true;
    bool enableVibro = true;
    bool guidShowed = false;
    int displayLevelIndex = 0;  // the level number shown is one more
    int timer = 0;
    int coins = 0;
    int sessionsCount = 0;
    int freeHelperMagnet = 3;
    int freeHelperBack = 3;
    int freeHelperFan = 3;
    int hasGoChallengeTab = 3;
    int freeHelperSnowflake = 3;
    int hearts = 0;
    int energy = 0;
    int heartsPull = 0;  // refilled since lastHeartLaunchDate
    int energyPull = 0;  // refilled since lastEnergyLaunchDate
    int hasChallengeIconTutor = 0;
    DateTime firstLaunchDate = DateTime::Now();  // not stored: dates have no stored form
    int idShopTab = 0;
    int freeHintCount = 2;
    int resetCount = 0;
    int failCount = 0;
    int animSolutionShowedCount = 0;
    int solutionLainchedCount = 0;
    int freeAddPlaceHelper = 2;
    int freeResetHelper = 2;
    int freeUnlockHelper = 2;
    int freeSkipCount = 1;
    std::string lastHeartLaunchDate;
    std::string lastEnergyLaunchDate;
    ChallengeId challengeTab = ChallengeId::HardLevel;
    MainMenuTabId mainMenuTab = MainMenuTabId::Selector;
    ShopId shopTab = ShopId::Wardrobe;
    int hasGoShopTab = 0;
    int LivesLeft = -1;  // -1: never set
    bool IsLivesRestoring = false;
    std::string LifeRestoreStartTime;  // in the round-trip form

    RECORD_FIELDS(SaveBox, enableSounds, enableMusic, enableVibro, guidShowed, displayLevelIndex, timer, coins,
                  sessionsCount, freeHelperMagnet, freeHelperBack, freeHelperFan, hasGoChallengeTab,
                  freeHelperSnowflake, hearts, energy, heartsPull, energyPull, hasChallengeIconTutor, firstLaunchDate,
                  idShopTab, freeHintCount, resetCount, failCount, animSolutionShowedCount, solutionLainchedCount,
                  freeAddPlaceHelper, freeResetHelper, freeUnlockHelper, freeSkipCount, lastHeartLaunchDate,
                  lastEnergyLaunchDate, challengeTab, mainMenuTab, shopTab, hasGoShopTab, LivesLeft, IsLivesRestoring,
                  LifeRestoreStartTime)
};

/// A stored count or index changed by `change`. A damaged one at either end of the range stays there rather than
/// overflow.
constexpr int ClampedSum(int count, int change) {
    constexpr auto kLowest = static_cast<long long>(std::numeric_limits<int>::min());
    constexpr auto kHighest = static_cast<long long>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(static_cast<long long>(count) + change, kLowest, kHighest));
}

/// One more than a stored count or index.
constexpr int OneMore(int count) {
    return ClampedSum(count, 1);
}

/// The display index after `index`.
constexpr int NextLevelIndex(int index) {
    return OneMore(index);
}

/// The level number that the player sees and that reports carry for a display index.
constexpr int LevelNumberOf(int displayLevelIndex) {
    return OneMore(displayLevelIndex);
}

/// A moment that the record keeps as text, named for the log. An unreadable one counts as the earliest.
DateTime StoredMoment(std::string_view name, const std::string& text);

/// Reads and writes the save record whole. Nothing is cached, so a record kept across a wait goes stale.
class SaveBoxLoader {
public:
    /// A field without an entry keeps the value that it has in `record`.
    static SaveBox Load(SaveBox record = {});
    /// Also saves the preferences to disk.
    static void Write(const SaveBox& record);

    /// Loads, lets `change` alter the record, and writes it back. Returns what was written.
    template <class Change>
    static SaveBox Update(Change change) {
        SaveBox record = Load();
        change(record);
        Write(record);
        return record;
    }
};

}  // namespace gobble::game
