/*
 * Runs the settings popup: it loads the saved switches into the toggles, and writes each change to
 * the save and to the system it controls. Show pauses the level and Hide resumes it, with Active
 * keeping the two in step. A hidden debug panel opens once the typed keys match the access code.
 */
#include "game/screens/SettingsController.h"

#include "engine/core/BuildFacts.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/level/LevelFlowController.h"
#include "game/screens/PauseController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/SoundControllers.h"
#include "game/shell/UIManager.h"
#include "velora/core/IDataService.h"
#include "velora/core/Velora.h"

namespace gobble::game {
namespace {

std::string BuildNumber() {
    constexpr std::string_view kAsset = "resources/BuildVersion.yaml";
    // Without the asset the version line still appears, with "?" as the build.
    return Assets::Exists(kAsset) ? LoadAsset<BuildVersion>(kAsset)->value : "?";
}

}  // namespace

void SettingsController::Activate() {
    TextVersion->text = fmt::format("Ver {} (build {})", BuildFacts::Version(), BuildNumber());
    TextConfig->text = "Config " + velora::Velora::Data().CurrentConfigVersion();
}

void SettingsController::Show() {
    // A repeated Show must not pause the level a second time, as Hide resumes it only once.
    if (std::exchange(Active, true)) return;
    const SaveBox save = SaveBoxLoader::Load();
    GameManager::Get<SoundController>()->SetAudible(save.enableSounds);
    GameManager::Get<MusicController>()->SetAudible(save.enableMusic);
    // Set silently, because these values come from the save and need not be written back to it.
    toggleSound->SetOnSilently(save.enableSounds);
    toggleMusic->SetOnSilently(save.enableMusic);
    toggleVibro->SetOnSilently(save.enableVibro);

    _view->Show();
    GameManager::Get<LevelFlowController>()->PauseLevel();
}

void SettingsController::Hide() {
    if (!std::exchange(Active, false)) return;
    // The next opening starts with no keys typed.
    _debugCode.clear();
    GameManager::Get<LevelFlowController>()->ResumeLevel();
    _view->Hide();
}

SettingsController& SettingsController::OnClose(Action callback) {
    _callbackHide = std::move(callback);
    return *this;
}

void SettingsController::OnToggleSoundsHandler() {
    // Update changes this one field of the save, so the other settings keep their stored values.
    SaveBoxLoader::Update([this](SaveBox& save) { save.enableSounds = toggleSound->IsOn(); });
    GameManager::Get<SoundController>()->SetAudible(toggleSound->IsOn());
}

void SettingsController::OnToggleMusicHandler() {
    SaveBoxLoader::Update([this](SaveBox& save) { save.enableMusic = toggleMusic->IsOn(); });
    GameManager::Get<MusicController>()->SetAudible(toggleMusic->IsOn());
}

void SettingsController::OnToggleVibroHandler() {
    SaveBoxLoader::Update([this](SaveBox& save) { save.enableVibro = toggleVibro->IsOn(); });
    Haptics::SetEnabled(toggleVibro->IsOn());
}

void SettingsController::OnCloseButtonClick() {
    // Hidden first, so the callback finds the popup closed and the level resumed. Hide by itself
    // does not run the callback.
    Hide();
    RunOnce(_callbackHide);
}

void SettingsController::OnInvisibleDebugButton(const std::string& debugKey) {
    _debugCode += debugKey;
    // The whole sequence has to match: for a code "AB", the keys "A" and "B" open the panel, but
    // "A", "A", "B" do not. After a wrong key, only hiding the popup starts the sequence afresh.
    if (_debugAccessCode.empty() || _debugCode != _debugAccessCode) return;
    for (const Ref<SceneObject>& object : DebugButtons) object->SetActive(true);
}

void SettingsController::OnNextDebugClicked() {
    Hide();
    // Releases the pause popup's own hold, which is separate from the pause that Hide has just
    // ended.
    UIManager::Get<PauseController>()->Hide();  // a paused level cannot be won
    GameManager::Get<LevelFlowController>()->CompleteLevel();
}

void SettingsController::OnClear() {
    Preferences::DeleteAll();
    // Writes the deletion out before the game quits.
    Preferences::Save();
    Engine::Quit();
}

}  // namespace gobble::game
