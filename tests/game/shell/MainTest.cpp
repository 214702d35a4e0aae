/*
 * Checks what a launch makes of the configuration and of what earlier launches saved: the starting
 * goods, the level to open, the hat worn and the level list. The configuration is set before the
 * start, and InNewProcess ends one run so that the next must rely on stored data alone.
 */
#include "engine/media/AudioMixer.h"
#include "engine/platform/Preferences.h"
#include "game/GameTest.h"
#include "game/level/FairPathsLevelController.h"
#include "game/level/LevelData.h"
#include "game/level/LevelManager.h"
#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/shell/SoundControllers.h"

namespace gobble::game {
namespace {

using MainTest = GameTest;

TEST_F(MainTest, OnlyTheFirstLaunchGivesTheStartingGoods) {
    gameConfig = R"("StartCoins": 70, "DefaultHintCount": 4, "MusicOffOnStart": true)";
    InNewProcess([&] {
        Launch();
        // Stops as soon as the managers are ready, while the loading screen is still up, so the
        // save is seen before any level is played.
        ASSERT_TRUE(RunUntil(GameManager::Initialized));
        EXPECT_TRUE(IsVisible("Loading"));
        const SaveBox save = SaveBoxLoader::Load();
        // The 70 coins and 4 hints come from the configuration above, the 6 hearts from the game's
        // own default.
        EXPECT_EQ(std::tuple(save.sessionsCount, save.hearts, save.coins, save.freeHintCount), std::tuple(1, 6, 70, 4));
        EXPECT_EQ(DateTime::Parse(save.lastHeartLaunchDate), DateTime::Earliest());
        EXPECT_EQ(LevelDataLoader::LoadLevelByIndex(0).LevelMode, LevelModeId::Open);
        EXPECT_TRUE(PurchaserDataLoader::Load(PurchaseId::NoHeadgear).HasBought);
        // MusicOffOnStart shows up as a mixer volume of -80, which is silence on a decibel scale.
        EXPECT_EQ(GameManager::Get<MusicController>()->MusicMixer->Volume(), -80);
        // Both values differ from what a first launch gives, so goods handed out a second time
        // would show as 70 coins and music switched off.
        SaveBoxLoader::Update([](SaveBox& record) {
            record.coins = 5;
            record.enableMusic = true;
        });
    });
    StartEmptyLevel();
    EXPECT_FALSE(IsVisible("Loading"));
    const SaveBox save = SaveBoxLoader::Load();
    EXPECT_EQ(std::tuple(save.sessionsCount, save.coins, save.enableMusic), std::tuple(2, 5, true));
}

TEST_F(MainTest, ALaunchResumesAfterTheLastWinUnlessAFirstLevelIsSet) {
    InNewProcess([&] {
        StartEmptyLevel();
        Player::Press(Key::W);
        WaitUntilVisible("NextButton");
    });
    // Level 1 is won, so an empty configuration resumes at 2. A set first level wins over the
    // saved progress, even when it leads back to level 1.
    const std::pair<const char*, int> launches[] = {
        {"", 2}, {R"("FirstLevelNumber": 8)", 8}, {R"("TimerEnabled": true)", 7}, {R"("FirstLevelNumber": 1)", 1}};
    for (const auto& [config, levelNumber] : launches) {
        InNewProcess([&] {
            gameConfig = config;
            StartEmptyLevel();
            EXPECT_EQ(FairPathsLevelController::CurrentLevelNumber, levelNumber) << config;
        });
    }
}

TEST_F(MainTest, NoHatIsWornWhileTheShopIsOff) {
    gameConfig = R"("ShowShop": 0)";
    WriteAsset("resources/Wardrobe.yaml", "ListPurchaser: [{purchaseId: NoHeadgear}, {purchaseId: PirateHat}]");
    StartEngine();
    // Done before the launch, so the game starts with a hat already owned and has to take it off.
    ShopPurchaserPreset::UnlockPurchaser(PurchaseId::PirateHat);
    StartEmptyLevel();
    // Only the selection is lost. The hat stays bought, and the bare head is selected in its
    // place.
    EXPECT_EQ(Preferences::GetString("purchaser_PirateHat"),
              R"({ "PurchaseId": "PirateHat", "HasSelected": "False", "HasBought": "True" })");
    EXPECT_TRUE(PurchaserDataLoader::Load(PurchaseId::NoHeadgear).HasSelected);
}

TEST_F(MainTest, ARemoteListOfUnknownLevelsFallsBackOnTheBuiltInOne) {
    // Neither name is a level the game can play, so following this list would leave nothing to
    // open.
    ServeConfig(R"({"version": "7", "game_config": {"Levels": ["Gone", "Boot"], "FirstLevelNumber": 0}})");
    StartGame();
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, "L_1a");
    EXPECT_EQ(SaveBoxLoader::Load().displayLevelIndex, 0);
}

/// Opens a level by itself, as `--editor --scene` does.
class EditorLaunchTest : public GameTest {
    void Configure(EngineOptions& options) override { options.isEditor = true; }
};

TEST_F(EditorLaunchTest, ALevelOpenedByItselfIsPlayedInPlaceOfTheSavedOne) {
    StartEngine();
    // The level is written before Launch, which looks it up by its file name.
    WriteAsset("levels/Sketch.yaml", "Level: {template: templates/level/Level.yaml}");
    Engine::Launch("Sketch");
    WaitForLevel();
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, "Sketch");
    EXPECT_LT(Time::Now(Clock::Real), 3);
}

}  // namespace

}  // namespace gobble::game
