#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Groups the levels in threes.
class MetaLevelController final : public BaseGameController {
public:
    static constexpr int MetaLevelSize = 3;

    /// With the meta level's number and the display index, whenever the first of its levels is ready: the first of
    /// the three, or the first that the build has when the scenes before it in the list are missing.
    Event<int, int> OnMetaLevelStarted;

    // Both are counted from 1, and are those of the level that was ready last.
    int MetaLevelNum = 0;
    int LevelProgress = 0;

    void Initialize() override;

    /// Moves the saved index back to the first level of its group, and returns it.
    int UpdateCurrentLevelIndex();
    bool CheckIfNeedDebriefing() const { return LevelProgress == MetaLevelSize; }

private:
    void HandleLevelReady(int levelIndex);

    bool _isStartPending = false;  // the saved index was moved back to a group's start, which the next ready begins

    SCENE_FIELDS(MetaLevelController)
};

}  // namespace gobble::game
