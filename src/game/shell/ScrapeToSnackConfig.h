/*
 * Defines the tuning values of the game with the defaults that hold when the remote text says
 * nothing. The lists sit in a base record and the single values in the record derived from it,
 * each with its own field list for reading by name. Code elsewhere gets the shared record from
 * GameConfig and reads it through the fields or the getters. Two setters change values during the
 * run.
 */
#pragma once

#include <string>
#include <vector>

#include "game/shell/SaveBox.h"
#include "velora/core/VeloraConfig.h"

namespace gobble::game {

/// One challenge level as the configuration lists it.
struct ChallengeLevelData {
    std::string name;
    int index = 0;
    int price = 0;
    int reward = 0;
    int reachLevel = 0;
    int inkLength = 0;
    // The enum needs its namespace here because the member has the same name and hides it inside
    // the struct.
    game::ChallengeId ChallengeId = game::ChallengeId::HardLevel;

    // A new field must be added here as well, or the configuration cannot fill it. The names are
    // those of the members, so renaming a member changes the key that is looked for.
    RECORD_FIELDS(ChallengeLevelData, name, index, price, reward, reachLevel, inkLength, ChallengeId)
};

/// The lists of the game's configuration. They stand apart because one list of fields holds at most 52.
struct ScrapeToSnackLists : velora::VeloraConfig {
    // Built in so that there are levels to play without a remote list. The function may be
    // declared further down, because member defaults are compiled as if the whole struct were
    // known.
    std::vector<std::string> Levels = DefaultLevels();
    // Five meta levels of 60 seconds each. A reader must check the size before indexing, since a
    // remote list can be shorter.
    std::vector<int> Timers = {60, 60, 60, 60, 60};  // seconds, for each meta level
    std::vector<std::string> PromoPack = {"ZN_1", "RVK_1", "PQ_2"};
    // Both challenge lists are empty unless the configuration fills them, so readers must cope
    // with having no entry.
    std::vector<ChallengeLevelData> HardLevels;
    std::vector<ChallengeLevelData> EpicLevels;

    // Static because it runs while the record is still being constructed.
    static std::vector<std::string> DefaultLevels();

    RECORD_FIELDS(ScrapeToSnackLists, Levels, Timers, PromoPack, HardLevels, EpicLevels)
};

/// The game's own remote configuration. The remote text overwrites the fields that it names; some are only carried.
struct ScrapeToSnackConfig : ScrapeToSnackLists {
    bool anrWatchdogEnabled = true;
    // The default of 2 means the second level, which is index 1 in a list counted from 0.
    int LoopLevel = 2;         // counted from 1: where play goes on after the last level
    float AutoNextDelay = 5;   // seconds
    // The default of 1 is already above 0, so the rule applies unless the configuration sends 0 or
    // less.
    int FirstLevelNumber = 1;  // above 0: every launch starts there, whatever was saved
    int AdsFirstLevelNumber = 0;
    bool SkipLevelEnabled = false;
    int SkipWithoutAd = 1;
    int RateLevelNumber = 0;
    bool LivesEnabled = false;
    // Mind the unit: 15 here is 900 seconds, while AddHeartDelay below is given in seconds and its
    // 1200 make 20 minutes.
    float LifeRestoreDuration = 15;  // minutes
    bool DebriefingEnabled = true;
    bool TimerEnabled = false;
    int BonusTime = 30;      // seconds
    int AlarmDuration = 10;  // seconds
    // SaveBox has a default of its own for freeHintCount, also 2. Changing one does not change the
    // other.
    int DefaultHintCount = 2;
    int HintWithoutAd = 0;
    int AutoTest = 0;  // above 0: the game plays its own solutions
    bool RepeatLevel = false;
    bool MusicOffOnStart = false;
    int ShowCrossPromo = 10;  // the first level with a promotion; 0: never
    int CrossInterval = 3;
    int StartEnergy = 7;
    int RewardEnergyOnStart = 5;
    int ShowEnergyMeta = 0;
    int AddEnergyDelay = 50;
    int MaxFreeEnergy = 12;
    int RewardEnergyOnWards = 8;
    float HintTrackDistance = 0.15f;
    int EraserHapticDelay = 0;  // erase steps between pulses; 0: none
    int AddHeartDelay = 1200;   // seconds
    // Kept as plain text and not checked here, so whoever reads it has to split it and deal with a
    // malformed value.
    std::string DefaultReward = "20-80";
    int StartCoins = 200;
    int LevelTimer = 120;
    // The three helper counts match the defaults of the fields of like name in SaveBox, but
    // nothing ties them together.
    int FreeResetHelper = 2;
    int FreeAddPlaceHelper = 2;
    int FreeUnlockHelper = 2;
    int ShowSkip = 1;
    int ShowChallenge = 0;
    int ShowChallengeTutor = 0;
    int ShowHintPopup = 1;
    int ResetAdDelay = 20;
    int ButtonRewardHintCount = 1;
    // HintPopupController copies this in its Activate, so a change after that does not reach the
    // popup until it is activated again.
    int PopupRewardHintCount = 3;
    int FailAdDelay = 20;
    int ShowChestPopup = 0;
    int IntervalChestPopup = 0;
    int AdGet3Keys = 0;
    int ShowShop = 0;
    int CrossMode = 0;

    // The getters of lists and texts return references into the record, which spares a copy.
    // Replacing or resizing a list invalidates iterators and element references taken from it.
    const std::vector<std::string>& GetLevels() const { return Levels; }
    int GetLoopLevel() const { return LoopLevel; }
    float GetAutoNextDelay() const { return AutoNextDelay; }
    int GetFirstLevelNumber() const { return FirstLevelNumber; }
    int GetSkipWithoutAd() const { return SkipWithoutAd; }
    int GetRateLevelNumber() const { return RateLevelNumber; }
    int GetDefaultHintCount() const { return DefaultHintCount; }
    int GetHintWithoutAd() const { return HintWithoutAd; }
    int GetAutotest() const { return AutoTest; }
    bool GetRepeatLevel() const { return RepeatLevel; }
    bool GetMusicOffOnStart() const { return MusicOffOnStart; }
    int GetShowCrossPromo() const { return ShowCrossPromo; }
    int GetCrossInterval() const { return CrossInterval; }
    int GetStartEnergy() const { return StartEnergy; }
    int GetRewardEnergyOnStart() const { return RewardEnergyOnStart; }
    int GetShowEnegryMeta() const { return ShowEnergyMeta; }
    int GetAddEnergyDelay() const { return AddEnergyDelay; }
    int GetMaxFreeEnergy() const { return MaxFreeEnergy; }
    int GetRewardEnergyOnoWards() const { return RewardEnergyOnWards; }
    float GetHintTrackDistance() const { return HintTrackDistance; }
    int GetEraserHapticDelay() const { return EraserHapticDelay; }
    int GetAddHeartDelay() const { return AddHeartDelay; }
    const std::string& GetDefaultReward() const { return DefaultReward; }
    int GetStartCoins() const { return StartCoins; }
    int GetLevelTimer() const { return LevelTimer; }
    int GetFreeResetHelper() const { return FreeResetHelper; }
    int GetFreeAddPlaceHelper() const { return FreeAddPlaceHelper; }
    int GetFreeUnlockHelper() const { return FreeUnlockHelper; }
    int GetShowSkip() const { return ShowSkip; }
    int GetShowChallenge() const { return ShowChallenge; }
    int GetShowChallengeTutor() const { return ShowChallengeTutor; }
    int GetShowHintPopup() const { return ShowHintPopup; }
    int GetResetAdDelay() const { return ResetAdDelay; }
    int GetButtonRewardHintCount() const { return ButtonRewardHintCount; }
    int GetPopupRewardHintCount() const { return PopupRewardHintCount; }
    int GetFailAdDelay() const { return FailAdDelay; }
    int GetShowChestPopup() const { return ShowChestPopup; }
    int GetIntervalChestPopup() const { return IntervalChestPopup; }
    int GetAdGet3Keys() const { return AdGet3Keys; }
    int GetShowShop() const { return ShowShop; }
    int GetCrossMode() const { return CrossMode; }
    const std::vector<ChallengeLevelData>& GetHardLevels() const { return HardLevels; }
    const std::vector<ChallengeLevelData>& GetEpicLevels() const { return EpicLevels; }

    // The setters alter only the record in memory. Nothing here stores the value, so it does not
    // outlast the run.
    void SetAutotest(int value) { AutoTest = value; }
    void SetRepeatLevel(bool value) { RepeatLevel = value; }

    // Names the 49 fields of this struct; the five lists are named by the base. With the limit of
    // 52 for one list, three more fit before another split is needed.
    RECORD_FIELDS(ScrapeToSnackConfig, anrWatchdogEnabled, LoopLevel, AutoNextDelay, FirstLevelNumber,
                  AdsFirstLevelNumber, SkipLevelEnabled, SkipWithoutAd, RateLevelNumber, LivesEnabled,
                  LifeRestoreDuration, DebriefingEnabled, TimerEnabled, BonusTime, AlarmDuration, DefaultHintCount,
                  HintWithoutAd, AutoTest, RepeatLevel, MusicOffOnStart, ShowCrossPromo, CrossInterval, StartEnergy,
                  RewardEnergyOnStart, ShowEnergyMeta, AddEnergyDelay, MaxFreeEnergy, RewardEnergyOnWards,
                  HintTrackDistance, EraserHapticDelay, AddHeartDelay, DefaultReward, StartCoins, LevelTimer,
                  FreeResetHelper, FreeAddPlaceHelper, FreeUnlockHelper, ShowSkip, ShowChallenge, ShowChallengeTutor,
                  ShowHintPopup, ResetAdDelay, ButtonRewardHintCount, PopupRewardHintCount, FailAdDelay, ShowChestPopup,
                  IntervalChestPopup, AdGet3Keys, ShowShop, CrossMode)
};

/// The one record that all readers share for the whole run. Throws until the kit is initialised.
ScrapeToSnackConfig& GameConfig();

}  // namespace gobble::game
