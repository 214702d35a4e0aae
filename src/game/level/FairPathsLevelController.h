#pragma once

#include "game/shell/Controllers.h"

namespace gobble::game {

/// Runs one play of a level: opens it to the player, and leaves it for another level or for the same one again.
/// The keys R, W and F reload the level, win it and show the fail screen over it.
class FairPathsLevelController final : public Component, public ILevelController {
public:
    /// Counted from 1. It stays until the next level is initialised.
    static inline int CurrentLevelNumber = 0;

    void Initialize() override;
    void Activate() override;
    void Deactivate() override { _isOver = true; }

    /// Moves the saved index on first.
    void LoadNextLevel();
    void UnloadCurrentLevelAndLoadNew(int displayIndex);
    /// Does nothing if the level is being left already.
    void ReloadCurrentScene();

private:
    void OnFrame() override;

    void SetTheScene();
    void OpenLobby() const;
    void BeginLeaving();

    bool _isOver = false;
    bool _isLeaving = false;

    SCENE_FIELDS(FairPathsLevelController)
};

}  // namespace gobble::game
