/*
 * Takes the game from the loading content to its first level. OnStart begins a routine that waits
 * for the Velora kit and then calls OnVeloraInitialized, which prepares the save, the records, the
 * controllers and the sound. That method schedules StartGame, and the level loader's callback
 * finally hides the loading content. The level records come after the controllers, because the
 * LevelManager gives their number.
 */
#include "game/shell/Main.h"

#include "engine/core/DateTime.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "game/level/LevelData.h"
#include "game/level/LevelLoadHelper.h"
#include "game/level/LevelManager.h"
#include "game/meta/challenge/HardLevelData.h"
#include "game/meta/wardrobe/ShopPurchaserPreset.h"
#include "game/screens/DebriefingController.h"
#include "game/services/GameEventHandlers.h"
#include "game/shell/Delay.h"
#include "game/shell/GameData.h"
#include "game/shell/GameManager.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kKitPollSeconds = 0.5f;
constexpr float kLoadingScreenSeconds = 3;
constexpr int kStartHearts = 6;

void GiveStartingGoods(SaveBox& save, const ScrapeToSnackConfig& config) {
    save.hearts = kStartHearts;
    save.energy = 0;
    save.coins = config.StartCoins;
    save.freeHintCount = config.DefaultHintCount;
    save.freeAddPlaceHelper = config.FreeAddPlaceHelper;
    save.freeResetHelper = config.FreeResetHelper;
    save.freeUnlockHelper = config.FreeUnlockHelper;
    // Can only turn the music off; without the switch the save keeps its own setting.
    if (config.MusicOffOnStart) save.enableMusic = false;
}

void BeginSession(SaveBox& save) {
    const ScrapeToSnackConfig& config = GameConfig();
    // The setting counts from 1 and the index from 0, so 5 gives index 4. It applies at each
    // launch, and 0 leaves the saved level alone.
    if (config.FirstLevelNumber > 0) save.displayLevelIndex = config.FirstLevelNumber - 1;
    Haptics::SetEnabled(save.enableVibro);
    // Tested before the count goes up, or no launch would pass as the first.
    if (save.sessionsCount == 0) GiveStartingGoods(save, config);
    save.sessionsCount = OneMore(save.sessionsCount);
    for (std::string* date : {&save.lastHeartLaunchDate, &save.lastEnergyLaunchDate}) {
        if (date->empty()) *date = DateTime::Earliest().ToGeneralText();
    }
}

void PreloadMetaRecords() {
    PurchaserDataLoader::PreloadData();
    if (!PurchaserDataLoader::Load(PurchaseId::NoHeadgear).HasBought) {
        ShopPurchaserPreset::UnlockPurchaser(PurchaseId::NoHeadgear);
    }
    HardLevelDataLoader::PreloadData(0);
    EpicLevelDataLoader::PreloadData(0);
}

// Both managers must be in the loaded scenes. Each is initialised before either is activated, so
// an Activate may rely on the controllers of both.
void StartControllers() {
    UIManager& screens = *Scenes::Find<UIManager>();
    GameManager& game = *Scenes::Find<GameManager>();
    screens.Initialize();
    game.Initialize();
    screens.Activate();
    game.Activate();
}

void PreloadLevelRecords() {
    LevelDataLoader::PreloadData(GameManager::Get<LevelManager>()->TotalLevels());
    LevelData& first = LevelDataLoader::LoadLevelByIndex(0);
    // Any mode but Close is left alone, so a first level already opened keeps its state.
    if (first.LevelMode != LevelModeId::Close) return;
    first.SetMode(LevelModeId::Open);
    LevelDataLoader::SaveLevel(first);
}

void TakeHatsOff() {
    ShopPurchaserPreset::UnselectAll(GameManager::Get<GameData>()->ShopWardrobePreset->ListPurchaser);
    ShopPurchaserPreset::UnlockPurchaser(PurchaseId::NoHeadgear);
}

}  // namespace

void Main::OnStart() {
    Time::SetTargetFrameRate(kFrameRate);
    // Done before the routine starts, so that BeginSession meets a save without the stored
    // preferences.
    if (ClearOnStart) {
        Preferences::DeleteAll();
        Preferences::Save();
    }
    LoadingContentAndroid->SetActive(true);
    StartRoutine(WaitVeloraLoaded());
}

Routine Main::WaitVeloraLoaded() {
    mox::Jot::Log("Main WaitVeloraLoaded");
    while (!velora::Velora::Initialized()) {
        mox::Jot::Log("... Velora.Initialized=False");
        co_await Seconds(kKitPollSeconds);
    }
    OnVeloraInitialized();
}

void Main::OnVeloraInitialized() {
    // Comes first, so that events tracked in the steps below find their handlers.
    RegisterGameEventHandlers(velora::Velora::Analytics());
    SaveBoxLoader::Update(BeginSession);
    PreloadMetaRecords();
    StartControllers();
    PreloadLevelRecords();
    if (GameConfig().ShowShop == 0) TakeHatsOff();
    UIManager::Get<DebriefingController>()->OnVeloraInitialize();

    // Read after BeginSession, so MusicOffOnStart already counts at the first launch.
    const SaveBox save = SaveBoxLoader::Load();
    GameManager::Get<SoundController>()->SetAudible(save.enableSounds);
    GameManager::Get<MusicController>()->SetAudible(save.enableMusic);
    Delay::Second(*this, Engine::IsEditor() ? 0 : kLoadingScreenSeconds, [this] { StartGame(); });
}

void Main::StartGame() {
    LevelLoadHelper& loader = *GameManager::Get<LevelLoadHelper>();
    // Set before the load begins, so that the transition finds its callback.
    loader.OnTransitionShow([this] { TransitionShowCallback(); });
    loader.LoadLevelOnLaunch();
}

void Main::TransitionShowCallback() {
    // The iOS content may be missing, but the Android one is required: OnStart shows it on every
    // platform.
    if (LoadingContentIOS) LoadingContentIOS->SetActive(false);
    LoadingContentAndroid->SetActive(false);
}

}  // namespace gobble::game
