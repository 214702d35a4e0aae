/*
 * Brings the game from nothing to a level in play, and acts on what is visible there. The ways to
 * start narrow down to one path: a level's text is written as an asset, its name goes into
 * `gameConfig`, and Launch lays that over the built-in configuration before the boot scene loads.
 * Settings must therefore be in `gameConfig` before any of them is called.
 */
#include "game/GameTest.h"

#include "app/Application.h"
#include "engine/core/BuildFacts.h"
#include "engine/platform/Files.h"
#include "engine/ui/Text.h"

namespace gobble::game {

void GameTest::Install(EngineOptions options) {
    InstallApplication(std::move(options));
}

void GameTest::Launch() {
    StartEngine();
    if (!gameConfig.empty()) OverlayBuiltInConfig();
    Engine::Launch(Scenes::kBootScene);
}

void GameTest::StartGame() {
    Launch();
    WaitForLevel();
}

void GameTest::StartLevel(const std::string& name) {
    // Appends to what the test has set, with a comma only if there is something before it.
    gameConfig += fmt::format(R"({}"Levels": ["{}"])", gameConfig.empty() ? "" : ", ", name);
    StartGame();
}

void GameTest::StartLevelFromText(const std::string& yaml) {
    WriteAsset("levels/TestLevel.yaml", yaml);
    StartLevel("TestLevel");
}

void GameTest::StartEmptyLevel() {
    StartLevelFromText("Level: {template: templates/level/Level.yaml}");
}

void GameTest::WaitForLevel() {
    if (!Player::WaitUntil(Player::IsLevelInPlay)) throw Error("No level came into play");
}

void GameTest::WaitUntilVisible(std::string_view path) {
    if (!Player::WaitUntil([path] { return IsVisible(path); })) throw Error(fmt::format("{} never appeared", path));
}

void GameTest::Tap(std::string_view path) {
    const Ref<SceneObject> object = Player::FindVisible(path);
    if (!object) throw Error(fmt::format("{} is not visible", path));
    Player::Tap(*Player::ScreenPointOf(*object));
}

std::string GameTest::Shown(std::string_view path) {
    return Player::FindVisible(path)->GetComponent<gobble::Text>()->text;
}

void GameTest::TypeDebugKeys(std::string_view keys) {
    for (const char key : keys) Tap(fmt::format("Keys/Key{}", key));
}

void GameTest::OpenDebugPanel() {
    Tap("SettingsButton");
    TypeDebugKeys("40957");
}

// Of two members with one name the later holds, and `game_config` is the document's last member.
void GameTest::OverlayBuiltInConfig() {
    std::string document = Files::Read(BuildFacts::AssetsFolder() / "resources" / (ConfigName() + ".json"));
    // The inner search finds the brace that closes the document, the outer one the brace before
    // it, which closes `game_config`. In `{"game_config": {"a": 1}}` the text lands right after
    // the 1.
    const size_t endOfGameConfig = document.rfind('}', document.rfind('}') - 1);
    SetBuiltInConfig(document.insert(endOfGameConfig, ", " + gameConfig));
}

}  // namespace gobble::game
