#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Walks through a range of levels and saves a picture of each.
class ScreenshotsController final : public BaseGameController {
public:
    /// Called at the start of every level, once its preset holes are cut.
    void CaptureScreenshot() {}

private:
    SCENE_FIELDS(ScreenshotsController)
};

}  // namespace gobble::game
