/*
 * Drives the main menu and the screens behind it by tapping buttons, then compares what is shown
 * with what is stored. The tests cover the level path, the shop, the challenges, the promotion and
 * the chests. State to start from is written after StartEngine and before StartEmptyLevel, so the
 * game launches on it. Purchases and rewards are checked in the save before their animations end,
 * because a quit at that point must neither lose nor repeat them. InNewProcess gives a run its own
 * process, so that what follows it sees only what was stored.
 */
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

#include "engine/media/AudioSource.h"
#include "engine/media/VideoPlayer.h"
#include "engine/motion/Animator.h"
#include "engine/platform/FullDisk.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/characters/CharacterContent.h"
#include "game/characters/SoftCharacters.h"
#include "game/level/LevelChange.h"
#include "game/level/LevelManager.h"
#include "game/meta/RewardedAds.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/chest/Chest.h"
#include "game/meta/chest/ChestPopupController.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/menu/IconStandartLevel.h"
#include "game/meta/menu/MenuPopupController.h"
#include "game/meta/promo/CrossPromo.h"
#include "game/meta/wardrobe/PurchaserData.h"
#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/shell/GameData.h"
#include "game/shell/SoundControllers.h"
#include "support/TemporaryFolder.h"

namespace gobble::game {
namespace {

/// The main menu and what it leads to, in the running game.
class MetaMenusTest : public GameTest {
protected:
    static void OpenMenu() {
        UIManager::Get<MenuPopupController>()->Show();
        Player::Wait(1);
    }

    static void OpenTab(std::string_view button) {
        Tap(button);
        Player::Wait(1);  // the grid pops in
    }

    // Gives the record's raw text, so checks on it pin the exact stored format; a key that was
    // never stored reads as an empty string.
    static std::string Stored(std::string_view key) { return Preferences::GetString(key); }

    // Contains a RedCell because the relaunch test reads the worn hat from that character's
    // content.
    static constexpr std::string_view kLevelWithRedCell = R"(
Level: {template: templates/level/Level.yaml}
Sand: {template: templates/sand/Sand.yaml, position: [0, -2], scale: [18, 34]}
Nest: {template: templates/sand/CircleHole.yaml, position: [-4, 7], scale: 1.2}
Den: {template: templates/sand/CircleHole.yaml, position: [4, -6], scale: 1.2}
Hero: {template: templates/characters/RedCell.yaml, position: [-4, 6.6]}
Meal: {template: templates/characters/Microbe.yaml, position: [4, -6.4]}
)";
};

struct PathCase {
    int levelIndex;
    // From the top of the path down; 0 marks an icon shown empty, -1 a hidden one.
    std::vector<int> numbers;
    // Has entries only for numbers above 0, so it can be shorter than the list of numbers; the
    // loop skips the other icons before it reads a mode.
    std::vector<StandartLevelIconModeId> modes;
    float offsetY;
};

TEST_F(MetaMenusTest, ThePathShowsTheLevelsToComeAboveAndThosePassedBelow) {
    using Mode = StandartLevelIconModeId;
    // The number shown is the index plus one. Index 0 puts level 1 at Now with 2 to 4 above it,
    // one empty icon and one hidden icon below; index 5 puts level 6 there, with 7 to 9 above and
    // 5 and 4 below.
    const std::vector<PathCase> cases = {
        {0, {4, 3, 2, 1, 0, -1}, {Mode::Close, Mode::Close, Mode::Close, Mode::Current}, -90},
        {5, {9, 8, 7, 6, 5, 4}, {Mode::Close, Mode::Close, Mode::Close, Mode::Current, Mode::Passed, Mode::Passed}, 0},
    };
    for (const PathCase& path : cases) {
        InNewProcess([&] {
            StartEngine();
            SaveBoxLoader::Update([&](SaveBox& save) { save.displayLevelIndex = path.levelIndex; });
            StartEmptyLevel();
            OpenMenu();
            const std::vector<std::string> names = {"Next3", "Next2", "Next1", "Now", "Past1", "Past2"};
            for (size_t i = 0; i < names.size(); ++i) {
                // A hidden icon has to be found as well, to check that it is hidden.
                const IconStandartLevel& icon = *Scenes::FindObject("Icons/" + names[i], Search::IncludeInactive)
                                                     ->GetComponent<IconStandartLevel>();
                const int number = path.numbers[i];
                SCOPED_TRACE(fmt::format("index {} icon {}", path.levelIndex, names[i]));
                EXPECT_EQ(icon.GetObject().IsActiveInHierarchy(), number >= 0);
                // Odd levels from 3 on are marked as hard: 3, 5, 7 and 9 in these cases, but not
                // 1.
                EXPECT_EQ(icon.HardContent->IsActiveInHierarchy(), number > 1 && number % 2 == 1);
                if (number <= 0) {
                    // An empty icon may be active itself, as with number 0, but none of its modes
                    // may show a picture.
                    for (const IconStandartLevelItem& item : icon.ListIconLevelStandartItem) {
                        EXPECT_FALSE(item.Icon->IsActiveInHierarchy());
                    }
                    continue;
                }
                EXPECT_EQ(icon.ModeId, path.modes[i]);
                for (const IconStandartLevelItem& item : icon.ListIconLevelStandartItem) {
                    // An icon holds one item for each look; only the item of its current mode
                    // carries the number to check.
                    if (item.Mode != icon.ModeId) continue;
                    EXPECT_EQ(item.TextNumber->text, std::to_string(number));
                    // Level 1 begins the path and shows no road.
                    EXPECT_EQ(item.Road->IsActiveInHierarchy(), number > 1);
                }
            }
            const auto& parent = *Scenes::FindObject("Icons")->GetComponent<RectTransform>();
            EXPECT_FLOAT_EQ(parent.AnchoredPosition().y, path.offsetY);
        });
    }
}

TEST_F(MetaMenusTest, PlayWithoutHeartsOffersThemAndNeitherFadesNorLoads) {
    StartEmptyLevel();
    OpenMenu();
    HeartBar& hearts = *UIManager::Get<MenuPopupController>()->HeartBar;
    // Taking away the current count empties the bar whatever number of hearts the game starts
    // with.
    hearts.AddHeart(-hearts.HeartCount(), "spent");
    const std::string scene = GameManager::Get<LevelManager>()->CurrentScene;
    Tap("PlayButton");
    // Gives a fade or a load time to begin, so that the unchanged scene below means that none was
    // started.
    Player::Wait(2);
    EXPECT_TRUE(IsVisible("AddHeart/View"));
    EXPECT_TRUE(UIManager::Get<MenuPopupController>()->Active);
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, scene);
}

TEST_F(MetaMenusTest, TheTabsClickLikeEveryOtherButton) {
    StartEngine();
    StartEmptyLevel();
    OpenMenu();
    const Ref<AudioSource> click = GameManager::Get<SoundController>()->GetSound("ButtonTap");
    for (const std::string_view tab : {"Shop/Button", "Ink/Button", "Wardrobe/Button", "Challenge/Button",
                                       "EpicLevel/Button", "HardLevel/Button", "Selector/Button"}) {
        // The click of the tab before could still be sounding and would pass the check for this
        // one.
        click->Stop();
        Tap(tab);
        EXPECT_TRUE(click->IsPlaying()) << tab;
        Player::Wait(1);
    }
}

TEST_F(MetaMenusTest, AHatIsPaidForAndOwnedInOneSaveAndWornAfterARelaunch) {
    // Buys in a process of its own, so that the level started afterwards can know of the hat only
    // from the save.
    InNewProcess([&] {
        StartEmptyLevel();
        OpenMenu();
        OpenTab("Shop/Button");
        Tap("PoliceHat");  // 350 coins: too dear
        EXPECT_TRUE(IsVisible("AddCoins/View"));
        // The price of 350 is above the 200 coins of a fresh save, so the tap leads to the coin
        // offer and takes nothing.
        EXPECT_EQ(SaveBoxLoader::Load().coins, 200);
        Tap("AddCoins/View/Panel/CloseButton");

        Tap("BaseballCapBlue");
        // Stored before the purchase has been shown.
        EXPECT_EQ(SaveBoxLoader::Load().coins, 50);
        // Buying also puts the hat on, and the one worn until now loses its selection but stays
        // owned, so two records change together with the coins.
        EXPECT_EQ(Stored("purchaser_BaseballCapBlue"),
                  R"({ "PurchaseId": "BaseballCapBlue", "HasSelected": "True", "HasBought": "True" })");
        EXPECT_EQ(Stored("purchaser_NoHeadgear"),
                  R"({ "PurchaseId": "NoHeadgear", "HasSelected": "False", "HasBought": "True" })");
        Player::Wait(2);
        Tap("BaseballCapBlue");  // the one hat worn stays on
        EXPECT_TRUE(PurchaserDataLoader::Load(PurchaseId::BaseballCapBlue).HasSelected);
    });
    StartLevelFromText(std::string(kLevelWithRedCell));
    const auto& items = GameManager::Get<GameData>()->ShopWardrobePreset->ListPurchaser;
    const auto cap = std::ranges::find(items, PurchaseId::BaseballCapBlue, &PurchaserItem::purchaseId);
    const CharacterContent& face = *Scenes::Find<RedCell>()->Content().GetComponent<CharacterContent>();
    // Follows the hat through to the character: the sprite worn must be the picture that the
    // shop's list holds for the bought item.
    EXPECT_EQ(face.Hat->sprite, cap->image);
}

TEST_F(MetaMenusTest, AChallengeIsPaidForAndOpenedInOneSave) {
    StartEmptyLevel();
    OpenMenu();
    OpenTab("Challenge/Button");
    ASSERT_TRUE(IsVisible("HardLevel1/Close"));
    const std::filesystem::path saves = Engine::DataFolder() / Preferences::kFileName;
    // The += joins the suffix to the file name itself, where / would start a new path component.
    const auto withSuffix = [&saves](const char* suffix) { return std::filesystem::path(saves) += suffix; };
    // Writes out whatever is still pending, so that the log's size measured below is the state
    // just before the purchase.
    ASSERT_TRUE(Preferences::Save());
    // The log of changes may grow by one page and no more: of a purchase saved twice, only the first save lands,
    // as when the game is killed between the two.
    constexpr int kFrameHeader = 24;
    // In the write-ahead log each page follows its own frame header, so the room left is 24 + 4096
    // = 4120 bytes.
    constexpr int kPage = 4096;
    {
        // The braces bound the limit's lifetime: the copies made below need room on the disk
        // again.
        const FullDisk full(std::filesystem::file_size(withSuffix("-wal")) + kFrameHeader + kPage);
        Tap("HardLevel1");  // 100 coins
    }
    // A save that finds no room is expected to log errors, so they are taken out of the log here.
    TakeLog(LogType::Error);

    const TemporaryFolder copy;
    // Recent changes may still be in the log rather than in the main file, so the files are copied
    // together. The side files need not exist.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path file = withSuffix(suffix);
        if (std::filesystem::exists(file)) std::filesystem::copy_file(file, copy.Path() / file.filename());
    }
    // Opens the copy as a second store, which shows what reached the disk and not what the running
    // game holds in memory.
    const PreferenceStore disk(copy.Path() / Preferences::kFileName);
    const PreferenceValue* coins = disk.Find("coins");
    const PreferenceValue* level = disk.Find("hard_lvl_0");
    // A fresh save's 200 coins less the price of 100.
    const bool isPaid = coins && *coins == PreferenceValue(100);
    const bool isOpen = level && *level == PreferenceValue(R"({ "LevelIndex": 0, "LevelMode": "Open" })");
    // Both changes or neither may have landed; only one without the other is wrong, so the test
    // does not ask which of the two it was.
    EXPECT_EQ(isPaid, isOpen) << "paid " << isPaid << ", open " << isOpen;
}

TEST_F(MetaMenusTest, AReplayChosenOnTheGridIsTheOneLevelThatStarts) {
    StartEngine();
    // Stored before the launch, so the grid shows the challenge as already played and a tap on it
    // asks for a replay.
    Preferences::SetString("hard_lvl_0", R"({ "LevelIndex": 0, "LevelMode": "Failed" })");
    StartEmptyLevel();
    OpenMenu();
    OpenTab("Challenge/Button");
    const size_t startsBefore = Events("firebase", "level_start").size();
    // Noted while the tab is sure to be visible: the second tap goes to this point with no need to
    // find the button again.
    const Vec2 levelsTab = *Player::ScreenPointOf(*Player::FindVisible("Selector/Button"));
    Tap("HardLevel1");  // played before: replayed for a heart, a second later
    Player::Tap(levelsTab);
    // If the tab did respond during the delay, Play is pressed too, which would ask for a second
    // level on top of the chosen one.
    if (IsVisible("PlayButton")) Tap("PlayButton");
    Player::Wait(5);
    WaitForLevel();
    EXPECT_EQ(Events("firebase", "level_start").size(), startsBefore + 1);
    // Records count from 0 and scenes from 1, so hard_lvl_0 belongs to Hard_1.
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, "Hard_1");
}

TEST_F(MetaMenusTest, AWonChallengeShowsItsRewardOnceLeadsBackToItsGridAndLeavesTheMainProgressAlone) {
    StartEngine();
    SaveBoxLoader::Update([](SaveBox& save) { save.displayLevelIndex = 3; });
    StartEmptyLevel();
    const auto caption = [] {
        WaitUntilVisible("Lobby/View/LevelCaption");
        return Shown("Lobby/View/LevelCaption/Ribbon/Title");
    };
    struct Round {
        std::optional<std::pair<std::string, std::string>> counted;  // the bar's figure at first and at last
    };
    // The same challenge is won twice. The first win pays 100, taking 200 to 300; the second pays
    // nothing, so its win screen has no cash bar and the balance stays at 300.
    for (const Round& round : {Round{std::pair("200", "300")}, Round{}}) {
        // Set before the scene is loaded, so that the level runs as this challenge and not as a
        // main level.
        ChallengeDataLoaderWrapper::LevelLaunched = ChallengeLevelData{.name = "Hard_1", .reward = 100};
        LevelChange::ToScene("Hard_1");
        WaitForLevel();
        EXPECT_EQ(caption(), "Hard 1");  // not the main level it interrupts
        Flow().CompleteLevel();
        // Stored before anything is shown, so that a quit from the screen loses or repeats nothing.
        const SaveBox save = SaveBoxLoader::Load();
        EXPECT_EQ(std::pair(save.displayLevelIndex, save.coins), std::pair(3, 300));
        EXPECT_EQ(Stored("hard_lvl_0"), R"({ "LevelIndex": 0, "LevelMode": "Passed" })");
        // The main level that the challenge interrupted has index 3, and its own record must not
        // be marked as won.
        EXPECT_EQ(Stored("lvl_3").find("Passed"), std::string::npos);

        WaitUntilVisible("Win/View/NextButton");
        EXPECT_EQ(Shown("Win/View/WinText/Title"), "Hard 1 complete!");
        EXPECT_EQ(IsVisible("Win/View/CashBar"), round.counted.has_value());
        if (round.counted) {
            // The save already holds 300 here; the bar still starts from the old balance and
            // catches up as the coins land.
            EXPECT_EQ(Shown("Win/View/CashBar/Count"), round.counted->first);
            Player::Wait(3);  // the coins fly after the stars, and the bar counts as they land
            EXPECT_EQ(Shown("Win/View/CashBar/Count"), round.counted->second);
        }
        Tap("Win/View/NextButton");
        WaitUntilVisible("HardLevel1/Passed");
        // Read in both rounds: a second win of the same challenge does not count as another one
        // passed.
        EXPECT_EQ(Shown("HardLevel/Page/Grid/Content/Progress/Bar/Text"), "1 / 3");
        EXPECT_EQ(Shown("Menu/View/Top/CashBar/Count"), "300");
    }

    Tap("Selector/Button");
    Player::Wait(1);
    Tap("PlayButton");
    WaitForLevel();
    EXPECT_EQ(caption(), "Level 4");
    EXPECT_EQ(GameManager::Get<LevelManager>()->CurrentScene, LevelManager::GetLevelNameByIndex(3));
    // Starting a main level clears the launched challenge, or the next win would be booked to it.
    EXPECT_FALSE(ChallengeDataLoaderWrapper::LevelLaunched);
    OpenMenu();
    EXPECT_TRUE(IsVisible("PlayButton"));  // the challenges were chosen for one showing only
    Tap("PlayButton");
    WaitForLevel();
    Flow().CompleteLevel();
    WaitUntilVisible("Win/View/NextButton");
    EXPECT_EQ(Shown("Win/View/WinText/Title"), "Level complete!");
    EXPECT_FALSE(IsVisible("Win/View/CashBar"));
}

// A damaged save can hold the top of the range in any count. What adds to a count keeps it there, and plays on.
TEST_F(MetaMenusTest, CountsStoredAtTheTopOfTheirRangeStayThereWhateverAddsToThem) {
    constexpr int kTop = std::numeric_limits<int>::max();
    struct Case {
        std::string_view doing;
        std::function<void()> play;
        // A pointer to the member, so that one check can read whichever count the case is about.
        int SaveBox::*count;
        int countAfter = kTop;
    };
    const Case cases[] = {
        {"a chest", [] { OpenDebugPanel(), Tap("DebugChestButton"), Player::Wait(1), Tap("Chest1"); }, &SaveBox::coins},
        {"a video for coins",
         [] {
             OpenDebugPanel(), Tap("DebugContinueButton"), Tap("FailContinue/View/CashBar/AddButton");
             RewardedAds::Install();
             Player::Wait(0.1);  // the watch button shows once a video is ready
             Tap("AddCoins/View/Panel/Content/WatchButton");
         },
         &SaveBox::coins},
        {"a won challenge",
         [] {
             ChallengeDataLoaderWrapper::LevelLaunched = ChallengeLevelData{.name = "Hard_1", .reward = 100};
             LevelChange::ToScene("Hard_1");
             WaitForLevel();
             Flow().CompleteLevel();
         },
         &SaveBox::coins},
        {"the energy gift", [] { OpenDebugPanel(), Tap("DebugRewardEnergyButton"), Tap("ClaimButton"); },
         &SaveBox::energy},
        {"the hearts' catch-up", [] { Tap("PauseButton"), Tap("ResetButton"); }, &SaveBox::hearts,
         5},  // no more than the bar holds
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.doing);
        InNewProcess([&] {
            StartEngine();
            // Sets each field whose type is exactly int, not just the one under test, so the
            // launch has to cope with all of them at the top as well.
            SaveBoxLoader::Update([](SaveBox& save) {
                ForEachField(save, [](std::string_view, auto& field) {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) field = kTop;
                });
            });
            StartEmptyLevel();
            each.play();
            Player::Wait(4);
            // Adding to the largest int would overflow, so a sum that is not capped would not
            // leave the expected figure here.
            EXPECT_EQ(SaveBoxLoader::Load().*each.count, each.countAfter);
        });
    }
}

TEST_F(MetaMenusTest, AStoredRecordThatCannotBeReadStartsAfreshUnderItsOwnKey) {
    StartEngine();
    // Three kinds of damage: text that breaks off, a readable record whose index contradicts its
    // key, and text that is no record at all.
    Preferences::SetString("hard_lvl_3", "{ \"LevelIndex\": ");
    Preferences::SetString("epic_lvl_2", R"({ "LevelIndex": 7, "LevelMode": "Passed" })");
    Preferences::SetString("purchaser_PirateHat", "not a record");
    EXPECT_EQ(HardLevelDataLoader::Load(3).LevelIndex, 3);
    // Nothing could be read, so the mode falls back to Lock, while the index is taken from the
    // key.
    EXPECT_EQ(HardLevelDataLoader::Load(3).LevelMode, ChallengeLevelIconModeId::Lock);
    EXPECT_EQ(EpicLevelDataLoader::Load(2).LevelIndex, 2);  // the key wins over the text
    EXPECT_EQ(EpicLevelDataLoader::Load(2).LevelMode, ChallengeLevelIconModeId::Passed);
    const PurchaserData& pirate = PurchaserDataLoader::Load(PurchaseId::PirateHat);
    EXPECT_EQ(std::tuple(pirate.PurchaseId, pirate.HasBought, pirate.HasSelected),
              std::tuple(PurchaseId::PirateHat, false, false));
}

TEST_F(MetaMenusTest, ThePromotionPlaysThePlaylistInTurnAndMutedWhileSoundsAreOff) {
    StartEngine();
    SaveBoxLoader::Update([](SaveBox& save) { save.enableSounds = false; });
    StartEmptyLevel();
    CrossPromo& promo = *Scenes::Find<CrossPromo>(Search::IncludeInactive);
    EXPECT_EQ(promo.Playlist(), (std::vector{VideoType::ZN_1, VideoType::RVK_1, VideoType::PQ_2}));
    const auto player = [](std::string_view name) {
        return Scenes::FindObject(fmt::format("PromoVideos/{}", name))->GetComponent<VideoPlayer>();
    };
    // The playlist has three videos, so the fourth showing has to begin again with the first.
    for (const std::string_view name : {"ZN_1", "RVK_1", "PQ_2", "ZN_1"}) {
        promo.Show();
        EXPECT_TRUE(player(name)->IsPlaying()) << name;
        EXPECT_TRUE(player(name)->IsMuted()) << name;
    }
    // Each of the four showings is counted in the preferences.
    EXPECT_EQ(Preferences::GetInt("CrossPromoTotalShowNum"), 4);
}

TEST_F(MetaMenusTest, WithEveryHatOwnedTheHatChestHoldsCoinsAndNoKeyLeftTurnsTheRestToAds) {
    StartEmptyLevel();
    // With no hat left to win, the chest that would hold one has to fall back to coins.
    for (const PurchaserItem& item : GameManager::Get<GameData>()->ShopWardrobePreset->ListPurchaser) {
        ShopPurchaserPreset::UnlockPurchaser(item.purchaseId);
    }
    UIManager::Get<ChestPopupController>()->ShowInternal();
    Player::Wait(1);
    std::set<int> prizes;
    for (const std::string_view name : {"Chest1", "Chest2", "Chest3"}) {  // the third is the first showing's hat chest
        Tap(name);
        Player::Wait(3);
        const Chest& chest = *Scenes::FindObject(name)->GetComponent<Chest>();
        EXPECT_EQ(chest.Reward, Chest::RewardType::Coins) << name;
        EXPECT_EQ(chest.GetComponent<Animator>()->StateName(), "Chest_Close") << name;
        prizes.insert(chest.CoinsRewardValue);
    }
    // A set drops repeats, so three entries prove three different prizes. The sum below relies on
    // this, as a repeated prize would be added only once.
    EXPECT_EQ(prizes.size(), 3u);  // no prize twice before all have come
    EXPECT_EQ(SaveBoxLoader::Load().coins, 200 + std::accumulate(prizes.begin(), prizes.end(), 0));
    // The three taps have used up the three keys, so a chest still closed can be opened only for
    // an ad.
    EXPECT_TRUE(Scenes::FindObject("Chest4")->GetComponent<Chest>()->IsAdMode);
    EXPECT_EQ(Scenes::FindObject("Chest4")->GetComponent<Animator>()->StateName(), "Chest_Idle");
    EXPECT_FALSE(IsVisible("TapHint"));
    Tap("Chest4");  // no ad is ready
    Player::Wait(1);
    // This test installs no rewarded ads, so the tap must leave the chest closed.
    EXPECT_FALSE(Scenes::FindObject("Chest4")->GetComponent<Chest>()->IsOpen);
}

TEST_F(MetaMenusTest, KeysLeftOverAddUpToNoMoreThanTheBarHolds) {
    StartEmptyLevel();
    ChestPopupController& chests = *UIManager::Get<ChestPopupController>();
    const KeyBar& keys = *chests.KeyBar;
    chests.ShowInternal();
    Player::Wait(1);
    Tap("Chest1");
    Player::Wait(3);
    // One chest opened takes one of the three keys.
    EXPECT_EQ(keys.KeysCount, 2);
    chests.OnClickButtonExit();
    WaitForLevel();
    EXPECT_FALSE(IsVisible("Chest/View"));
    chests.ShowInternal();
    // Two keys were left over; the new showing fills the bar to 3 and does not add a full set on
    // top. The round starts afresh too, so the chest opened before is closed again.
    EXPECT_EQ(keys.KeysCount, 3);
    EXPECT_FALSE(Scenes::FindObject("Chest1")->GetComponent<Chest>()->IsOpen);
}

TEST_F(MetaMenusTest, AChestRoundYieldsCoinsAndAClaimedHatThatIsWornAndRefillsTheKeysForFree) {
    StartEmptyLevel();
    // Installed before the chests open, so that the hat can be claimed for a video; the list of
    // placements then records each video watched.
    RewardedAds& ads = RewardedAds::Install();
    UIManager::Get<ChestPopupController>()->ShowInternal();
    Player::Wait(1);
    for (const std::string_view name : {"Chest1", "Chest2", "Chest3"}) {
        Tap(name);
        Player::Wait(3);
    }
    WaitUntilVisible("ClaimButton");
    // Finding the hat does not make it owned: nothing is stored until it is claimed.
    EXPECT_EQ(Stored("purchaser_CapHat"), "");  // the first hat of the list that is not owned
    Tap("ClaimButton");
    Player::Wait(4);
    EXPECT_EQ(ads.placements, std::vector<std::string>{RewardPlaceTo::String(RewardPlace::GetHatPopup)});
    EXPECT_EQ(Stored("purchaser_CapHat"), R"({ "PurchaseId": "CapHat", "HasSelected": "True", "HasBought": "True" })");
    // Only a lower bound, since the prizes in the other chests are not fixed.
    EXPECT_GT(SaveBoxLoader::Load().coins, 200);
    EXPECT_FALSE(IsVisible("GetHat/View"));

    WaitUntilVisible("Get3KeysButton");  // free after a claimed hat
    Tap("Get3KeysButton");
    EXPECT_EQ(UIManager::Get<ChestPopupController>()->KeyBar->KeysCount, 3);
    // Still the one video watched for the hat, so the keys cost none.
    EXPECT_EQ(ads.placements.size(), 1u);
    // With keys in the bar again, the chests still closed leave the ad mode.
    EXPECT_FALSE(Scenes::FindObject("Chest4")->GetComponent<Chest>()->IsAdMode);
}

}  // namespace
}  // namespace gobble::game
