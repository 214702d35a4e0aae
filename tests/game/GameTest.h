#pragma once

#include <string>

#include "game/level/LevelControlManager.h"
#include "game/level/LevelFlowController.h"
#include "game/shell/GameManager.h"
#include "game/shell/SaveBox.h"
#include "game/shell/UIManager.h"
#include "playtest/Player.h"
#include "velora/KitTest.h"

namespace gobble::game {

using playtest::Player;

/// Runs the whole game from its boot scene. Nothing is started until the test says so:
///
///     gameConfig = R"("LivesEnabled": true)";
///     StartEngine();  // only if the save has to be prepared
///     SaveBoxLoader::Update([](SaveBox& save) { save.displayLevelIndex = 4; });
///     StartLevel("L_1a");
///
/// KitTest adds the remote configuration (ServeConfig), the stand-ins' settings and journals, and further launches
/// (InNewProcess). Player drags and presses keys. Whatever waits here throws when its time runs out.
class GameTest : public velora::KitTest {
protected:
    void Install(EngineOptions options) override;

    /// Loads the boot scene; no frame has run yet.
    void Launch();
    /// These launch, and run until the level is in play. The last three make it the only one of the level list.
    void StartGame();
    void StartLevel(const std::string& name);
    /// The level is named "TestLevel".
    void StartLevelFromText(const std::string& yaml);
    /// A level with nothing in it that could end it.
    void StartEmptyLevel();

    /// Until a level is open to the player, as a scenario's `until-level`.
    static void WaitForLevel();
    static void WaitUntilVisible(std::string_view path);
    static bool IsVisible(std::string_view path) { return static_cast<bool>(Player::FindVisible(path)); }
    static void Tap(std::string_view path);
    /// The text of a visible object.
    static std::string Shown(std::string_view path);
    /// Types on the key pad of the open settings.
    static void TypeDebugKeys(std::string_view keys);
    /// Opens the settings and types the code that shows the debug panel.
    static void OpenDebugPanel();

    static LevelFlowController& Flow() { return *GameManager::Get<LevelFlowController>(); }
    static LevelState State() { return Flow().LevelState(); }

    /// Members of `game_config`, as JSON without the braces, which are laid over those of the built-in copy.
    std::string gameConfig;

private:
    void OverlayBuiltInConfig();
};

}  // namespace gobble::game
