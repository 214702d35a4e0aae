/*
 * Tours a range of levels and saves a picture of each. The place in the tour is kept in the saved
 * displayLevelIndex, not in a field here: Activate sets it to the first level, CaptureScreenshot
 * reads it when a level starts and schedules TakeShot, and TakeShot moves it on. LoadNextLevel
 * then loads that level, whose start brings the next CaptureScreenshot, until the range or the
 * level list ends.
 */
#include "game/devtools/ScreenshotsController.h"

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "game/level/LevelManager.h"
#include "game/screens/InGameController.h"
#include "game/screens/TransitionController.h"
#include "game/shell/Delay.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/shell/UIManager.h"
#include "moxwork/utils/Jot.h"

namespace gobble::game {
namespace {

constexpr std::string_view kPictureExtension = ".png";

// A level name comes from the remote configuration: it must not lead out of the folder it is written to.
bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The colon is refused along with both slashes, as it can follow a drive letter: "a/b.png"
    // fails, "level.01.png" passes.
    return name.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace

void ScreenshotsController::Activate() {
    // A second call during a tour returns here, so it does not rewind the saved level.
    if (!ActivateOnStart || Active) return;
    Active = true;
    SaveBoxLoader::Update([this](SaveBox& save) { save.displayLevelIndex = FromLevel - 1; });
}

void ScreenshotsController::CaptureScreenshot() {
    if (!Active) return;
    const int levelNumber = LevelNumberOf(SaveBoxLoader::Load().displayLevelIndex);
    const int levelCount = static_cast<int>(GameConfig().GetLevels().size());
    if (levelNumber < FromLevel || levelNumber > ToLevel || levelNumber > levelCount) {
        Deactivate();
        return;
    }
    // The number is captured by value, so the picture's name does not depend on what the save
    // holds when the delay ends.
    Delay::Second(*this, ShotDelay, [this, levelNumber] { TakeShot(levelNumber); });
}

std::filesystem::path ScreenshotsController::PicturePath(const std::string& fileName) const {
    if (!IsPlainFileName(fileName)) return {};
    const std::filesystem::path folder = Engine::IsEditor() ? Engine::DataFolder() / filePath : Engine::DataFolder();
    return folder / fileName;
}

void ScreenshotsController::TakeShot(int levelNumber) {
    const std::vector<std::string>& levels = GameConfig().GetLevels();
    const std::string& levelName = levels[levelNumber - 1];
    const std::string fileName = levelName + std::string(kPictureExtension);
    mox::Jot::Log(fmt::format("ScreenshotsController fileName: {} numLevel={}", fileName, levelNumber));

    const std::filesystem::path path = PicturePath(fileName);
    const Ref<Camera> camera = Camera::Main();
    // A refused name or a missing camera costs only this picture; the tour goes on below.
    if (path.empty()) {
        mox::Jot::Error(fmt::format("ScreenshotsController: {} is not a plain file name", levelName));
    } else if (camera) {
        Graphics::Capture(*camera, RoundToInt(Size.x), RoundToInt(Size.y)).SavePng(path);
    }

    // With ToLevel at 100 and 40 levels, the tour ends after level 40.
    if (levelNumber >= ToLevel || levelNumber >= static_cast<int>(levels.size())) {
        Deactivate();
        return;
    }
    SaveBoxLoader::Update([](SaveBox& save) { save.displayLevelIndex = NextLevelIndex(save.displayLevelIndex); });
    LoadNextLevel();
}

void ScreenshotsController::LoadNextLevel() {
    TransitionController& transition = *UIManager::Get<TransitionController>();
    // The swap of levels waits until the transition is fully shown, and the transition hides only
    // once the new level has loaded.
    transition.OnShowComplete([] {
        UIManager::Get<InGameController>()->Hide();
        LevelManager& levels = *GameManager::Get<LevelManager>();
        levels.UnloadCurrentAndLoad(SaveBoxLoader::Load().displayLevelIndex);
        levels.OnLoaded([] { UIManager::Get<TransitionController>()->Hide(); });
    });
    transition.Show();  // a blocked transition ignores this, and the tour waits
}

}  // namespace gobble::game
