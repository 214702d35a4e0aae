/*
 * Runs the challenge tab: fills the grids of levels, sells and starts them, and keeps their stored
 * records in step. Showing a grid reads each record, unlocks what the player has reached and hands
 * the mode to the icon. A tap travels through the icons' shared event to the grid that owns the
 * icon, where the mode decides between buying, first play and replay. For a play the grid raises
 * its own event, and the tab notes the launched level before it passes the scene name on.
 * Initialize has to come before Show, because it builds the icons and makes the subscriptions.
 */
#include "game/meta/challenge/ChallengeLevelSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ScrollView.h"
#include "game/meta/challenge/IconLevelChallenge.h"
#include "game/meta/coins/AddCoinsPopupController.h"
#include "game/meta/coins/CashBarCanvas.h"
#include "game/meta/hearts/HeartBar.h"
#include "game/meta/tabs/IconRows.h"
#include "game/screens/LockTouchController.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

// A little below 1, so that float rounding cannot keep a full bar from counting as complete: 9 of
// 10 gives 0.9 and shows the progress, 10 of 10 shows the complete look.
constexpr float kCompleteRatio = 0.999f;
constexpr float kReplayDelaySeconds = 1;

void PlaySound(std::string_view name) {
    GameManager::Get<SoundController>()->Play(name);
}

}  // namespace

void ChallengeProgressController::Show(float cur, float max) {
    GetObject().SetActive(true);
    ProgressContent->SetActive(true);
    // An empty set, with a max of 0, counts as no progress instead of dividing by zero, and so is
    // not shown as complete.
    const float ratio = max > 0 ? cur / max : 0;
    Bar->fillAmount = ratio;
    ProgressText->text = fmt::format("{} / {}", static_cast<int>(std::floor(cur)), static_cast<int>(std::floor(max)));
    ProgressContent->SetActive(ratio < kCompleteRatio);
    CompleteContent->SetActive(ratio >= kCompleteRatio);
}

void ChallengeButton::TurnOn() {
    SwitchButton::TurnOn();
    ShowCount();
}

void ChallengeButton::TurnOff() {
    SwitchButton::TurnOff();
    ShowCount();
}

// Runs on both switches of the tab, so the number is counted afresh each time. At zero the badge
// is hidden.
void ChallengeButton::ShowCount() {
    const int count = GameManager::Get<GameSettings>()->GetCountAvailableChallengeLevel();
    TextCountAvailableLevels->text = std::to_string(count);
    ImageCountLevel->SetActive(count > 0);
}

void BaseChallengeSelectorSystem::Initialize() {
    FillIconRows(
        *IconLinePrefab, std::ssize(ChallengeLevelList), _rows, _icons, [this](IconLevelChallenge& icon, int index) {
            const ChallengeLevelData& level = ChallengeLevelList[index];
            icon.SetData(index, level.reachLevel, level.name, level.price, level.reward, level.inkLength);
            icon.GetObject().name = fmt::format("{}{}", EnumName(ChallengesId), index + 1);  // for tests and logs
        });
    // The event is static and shared by all icons, so each grid also hears taps on the icons of
    // the other sets; OnIconSelected sorts those out.
    IconLevelChallenge::EventSelected.Subscribe(this, &BaseChallengeSelectorSystem::OnIconSelected);
    MyProgress->GetTransform().SetSiblingIndex(MyProgress->GetTransform().Parent()->ChildCount());
}

void BaseChallengeSelectorSystem::OnDestroy() {
    // The static event outlives the grid, which must not be called once it is destroyed.
    IconLevelChallenge::EventSelected.Unsubscribe(this);
}

void BaseChallengeSelectorSystem::Show() {
    Active = true;
    _lock = false;
    GetObject().SetActive(true);
    ShowIcons();
    // Scrolls to the start position on the first showing only; later the player finds the grid
    // where it was left.
    if (!std::exchange(_hasShowed, true)) ScrollRect->SetVerticalPosition(1);
    PopInPage(ScrollRect->GetTransform(), StartScaleEffect, DelayEffect, EaseScaleEffect);
}

void BaseChallengeSelectorSystem::Hide() {
    Active = false;
    GetObject().SetActive(false);
}

void BaseChallengeSelectorSystem::ShowIcons() {
    ShowIconsOf(ChallengesId);
}

void BaseChallengeSelectorSystem::ShowIconsOf(ChallengeId set) {
    const int levelNumber = LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex);
    int passed = 0;
    for (const Ref<IconLevelChallenge>& icon : _icons) {
        HardLevelData& record = ChallengeDataLoaderWrapper::LoadByChallengeId(icon->MyIndex, set);
        // With a ReachLevel of 10, a locked level stays locked at level number 9 and becomes
        // buyable at 10. Records past Lock are left alone, so nothing bought or won is touched,
        // and a save happens just for a record that changes.
        if (record.LevelMode == ChallengeLevelIconModeId::Lock && levelNumber >= icon->ReachLevel) {
            record.SetMode(ChallengeLevelIconModeId::Close);
            ChallengeDataLoaderWrapper::SaveByChallengeId(record, set);
        }
        icon->Show(record.LevelMode);
        if (record.LevelMode == ChallengeLevelIconModeId::Passed) ++passed;
    }
    MyProgress->Show(static_cast<float>(passed), static_cast<float>(_icons.size()));
}

// While the hard set is unfinished, its progress stands in place of the epic icons and their own
// bar. ShowIconsOf is not reached then, so epic records are not unlocked either, whatever the
// player's level.
void EpicChallengeSelectorSystem::ShowIcons() {
    const auto [done, total, isComplete] = GameManager::Get<GameSettings>()->TestHardLevelComplete();
    if (isComplete) {
        HardProgress->Hide();
        return ShowIconsOf(ChallengesId);
    }
    HardProgress->Show(static_cast<float>(done), static_cast<float>(total));
    for (const Ref<IconLevelChallenge>& icon : Icons()) icon->Hide();
    MyProgress->Hide();
}

void BaseChallengeSelectorSystem::SaveLevelAvailable(IconLevelChallenge& icon) {
    ChallengeDataLoaderWrapper::SaveByChallengeId(OpenRecordOf(icon), ChallengesId);
}

// Assigns the mode directly instead of using SetMode, so it would also lower a Failed or Passed
// record. Buy gets here only from a Close icon. The change is in the cache at once, and the caller
// has to stage or save it.
HardLevelData& BaseChallengeSelectorSystem::OpenRecordOf(const IconLevelChallenge& icon) const {
    HardLevelData& record = ChallengeDataLoaderWrapper::LoadByChallengeId(icon.MyIndex, ChallengesId);
    record.LevelMode = ChallengeLevelIconModeId::Open;
    return record;
}

// Counts the modes the icons last showed, not the records. A level just started for the first time
// still counts as open until the icons are shown again.
int BaseChallengeSelectorSystem::GetCountNewOpenedIcon() const {
    return static_cast<int>(std::ranges::count_if(
        _icons, [](const Ref<IconLevelChallenge>& icon) { return icon->ModeId == ChallengeLevelIconModeId::Open; }));
}

void BaseChallengeSelectorSystem::OnIconSelected(IconLevelChallenge& icon) {
    // Drops taps while the grid is hidden, after a level has been chosen, and from icons that
    // belong to another grid.
    if (!Active || _lock || std::ranges::find(_icons, Ref<IconLevelChallenge>(icon)) == _icons.end()) return;
    switch (icon.ModeId) {
        case ChallengeLevelIconModeId::Lock: return;
        case ChallengeLevelIconModeId::Close: return Buy(icon);
        case ChallengeLevelIconModeId::Open: return FirstPlay(icon);
        case ChallengeLevelIconModeId::Failed:
        case ChallengeLevelIconModeId::Passed: return Replay(icon);
    }
}

void BaseChallengeSelectorSystem::Buy(IconLevelChallenge& icon) {
    const int price = icon.Price;
    // Exactly enough coins will do: at a price of 100, a player with 100 buys and ends at 0, while
    // one with 99 is offered more coins.
    if (SaveBoxLoader::Load().coins < price) return OfferCoins();
    // The opened level and its price reach the disk in one save: a kill can neither take the coins for nothing nor
    // open the level for free.
    ChallengeDataLoaderWrapper::StageByChallengeId(OpenRecordOf(icon), ChallengesId);
    const SaveBox save = SaveBoxLoader::Update([price](SaveBox& record) { record.coins -= price; });
    icon.Show(ChallengeLevelIconModeId::Open);
    PlaySound("Money");
    CashBarCanvas->SetUpdateValueTo(save.coins);
}

void BaseChallengeSelectorSystem::FirstPlay(IconLevelChallenge& icon) {
    HardLevelData& record = ChallengeDataLoaderWrapper::LoadByChallengeId(icon.MyIndex, ChallengesId);
    // Stored as Failed before play begins, so leaving midway already uses up the free first try
    // and the next tap is a replay for a heart. A win later raises the mode to Passed.
    record.LevelMode = ChallengeLevelIconModeId::Failed;
    ChallengeDataLoaderWrapper::SaveByChallengeId(record, ChallengesId);
    _lock = true;
    EvenLevelIconFirstPlay.Raise(DescriptionOf(icon));
}

// Takes the heart when the level is chosen, not when it is lost. The record stays as it is: a
// Failed level can still earn its reward, whereas a Passed one has been paid already.
void BaseChallengeSelectorSystem::Replay(IconLevelChallenge& icon) {
    if (HeartBar->HeartCount() <= 0) return ShowAddHeartPopup();
    HeartBar->AddHeart(-1, "RePlayLevelIcon");
    PlaySound("TakeTarget");
    _lock = true;
    EvenLevelIconReplay.Raise(DescriptionOf(icon));
}

void BaseChallengeSelectorSystem::ShowAddHeartPopup() {
    mox::Jot::Log("BaseChallengeSelectorSystem ShowAddHeartPopup");
    HeartBar->OnClickAddHeartButton();
}

void BaseChallengeSelectorSystem::OfferCoins() {
    const Ref<AddCoinsPopupController> popup = UIManager::Get<AddCoinsPopupController>();
    // The callback holds its own reference to the cash bar and does not need this grid when the
    // popup closes. The type is qualified because the member of the same name hides it.
    const Ref<game::CashBarCanvas> cashBar = CashBarCanvas;
    popup
        ->OnClose([cashBar](bool isRewarded) {
            if (isRewarded) cashBar->SetUpdateValueTo(SaveBoxLoader::Load().coins);
        })
        .SetData("Want More Coins?", "Not Enough Coins!")
        .Show();
}

// Rebuilds the level from what SetData left on the icon and adds the grid's set, which later
// decides whose record a win goes to. The reach level stays 0, as it has done its work once the
// level can be played.
ChallengeLevelData BaseChallengeSelectorSystem::DescriptionOf(const IconLevelChallenge& icon) const {
    return {.name = icon.PlayLevel,
            .index = icon.MyIndex,
            .price = icon.Price,
            .reward = icon.Reward,
            .reachLevel = 0,
            .inkLength = icon.InkLength,
            .ChallengeId = ChallengesId};
}

void ChallengeLevelSystem::Initialize() {
    SwitchSystem->Initialize();
    SwitchSystem->EventSwitched.Subscribe(this, &ChallengeLevelSystem::OnSwitched);
    for (const Ref<BaseChallengeSelectorSystem>& grid : SelectorSystemList) {
        grid->EvenLevelIconFirstPlay.Subscribe(this, &ChallengeLevelSystem::OnFirstPlay);
        grid->EvenLevelIconReplay.Subscribe(this, &ChallengeLevelSystem::OnReplay);
    }
}

void ChallengeLevelSystem::Show() {
    GetObject().SetActive(true);
    // Sub-tabs are found by the enum's names, so a tab in the scene has to be called exactly as
    // its ChallengeId. OnSwitched turns the name back into the id.
    SwitchSystem->ActivateCompositByName(EnumName(SaveBoxLoader::Load().challengeTab));
    HasShowed = true;
    SaveBoxLoader::Update([](SaveBox& save) { save.hasGoChallengeTab = 1; });
}

void ChallengeLevelSystem::OnSwitched(const std::string& name) {
    const std::optional<ChallengeId> set = ParseEnum<ChallengeId>(name);
    // An unknown name is logged and the tab remembered so far is kept.
    if (!set) return mox::Jot::Error("ChallengeLevelSystem: no set of challenges is called " + name);
    SaveBoxLoader::Update([set](SaveBox& save) { save.challengeTab = *set; });
}

void ChallengeLevelSystem::OnFirstPlay(const ChallengeLevelData& level) {
    // Set before the event is raised, because the event carries just the scene name and the end of
    // the level needs the index, reward and set as well.
    ChallengeDataLoaderWrapper::LevelLaunched = level;
    EventLevelSelected.Raise(level.name);
}

void ChallengeLevelSystem::OnReplay(const ChallengeLevelData& level) {
    // The choice is made now and carried out a second later: no other choice may come in between.
    UIManager::Get<LockTouchController>()->Show();
    // Copies the level: the reference belongs to a temporary made by the grid and would be
    // dangling a second later.
    const auto play = [this, level] { OnFirstPlay(level); };
    CallAfter(kReplayDelaySeconds, play, Clock::Real);
}

}  // namespace gobble::game
