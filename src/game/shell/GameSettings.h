#pragma once

#include <string>
#include <tuple>

#include "game/shell/Controllers.h"

namespace gobble::game {

/// The boot scene's switches, and what follows from the shape of the screen.
class GameSettings final : public BaseGameController {
public:
    /// A level that was opened by itself in the editor; it replaces the saved one at the first load.
    static inline std::string NameSceneToLoad;
    static inline bool IsIOSPlatform = false;

    // Between these ratios of height to width the camera backs away, so that the level keeps its width.
    float MinAspectRatio = 2.164f;
    float MinCameraDistanceFactor = 1;  // after Initialize: the factor for this screen
    float MaxAspectRatio = 2.444f;
    float MaxCameraDistanceFactor = 1.12f;

    bool HideUI = false;
    bool ShowCustomMouseCursor = false;
    bool ShowTextFail = false;
    float TimeScale = 1;

    void Initialize() override;

    // The challenge menus ask these two; no challenge is counted as new, and none holds back the epic ones.
    int GetCountAvailableChallengeLevel() const { return 0; }
    std::tuple<int, int, bool> TestHardLevelComplete() const { return {0, 0, true}; }

private:
    SCENE_FIELDS(GameSettings, MinAspectRatio, MinCameraDistanceFactor, MaxAspectRatio, MaxCameraDistanceFactor, HideUI,
                 ShowCustomMouseCursor, ShowTextFail, TimeScale)
};

}  // namespace gobble::game
