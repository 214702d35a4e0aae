#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "game/shell/Controllers.h"

namespace gobble::game {

/// Walks through a range of levels and saves a picture of each, named after the level.
class ScreenshotsController final : public Component, public IGameController {
public:
    int FromLevel = 1;
    int ToLevel = 100;
    Vec2 Size{1080, 2340};                  // pixels
    std::string filePath = "ScreenShots/";  // inside the data folder; used only in the editor
    float ShotDelay = 1;                    // seconds of game time after the level starts
    bool ActivateOnStart = false;
    bool Active = false;

    void Initialize() override {}
    /// Moves the saved level to the first of the tour, so that the game starts there.
    void Activate() override;
    void Deactivate() override { Active = false; }

    /// Called at the start of every level, once its preset holes are cut.
    void CaptureScreenshot();

    /// Where a picture of that name goes; empty when the name is not a plain file name.
    std::filesystem::path PicturePath(const std::string& fileName) const;

private:
    void OnDestroy() override { Deactivate(); }

    void TakeShot(int levelNumber);
    void LoadNextLevel();

    SCENE_FIELDS(ScreenshotsController, FromLevel, ToLevel, Size, filePath, ShotDelay, ActivateOnStart)
};

}  // namespace gobble::game
