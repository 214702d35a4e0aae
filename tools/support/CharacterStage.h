#pragma once

#include <string_view>

namespace gobble {

/// The start of a scene in which soft characters live without the rest of the game: the sounds, the level controllers
/// that they need, a camera, and sand from x = -20 to 20 and y = -20 to 0. Append the characters, and initialise the
/// GameManager once it is loaded.
inline constexpr std::string_view kCharacterStage = R"(
Game:
  GameManager: {}
  children:
    Sounds:
      template: templates/audio/Sounds.yaml
      SoundController: {SoundMixer: sounds/SoundMixer.yaml}
      LoopSoundController: {}
Level:
  LevelControlManager: {}
  children:
    Rig:
      CameraController: {downLevelOutTarget: Below, upLevelOutTarget: Above}
      children:
        Camera: {position: [0, 0, -35], Camera: {backgroundColor: "#6B4630"}}
        Below: {position: [0, -40]}
        Above: {position: [0, 60]}
    Eraser: {EraserController: {}}
    SandController: {SandController: {}}
    Contacts: {CharacterCollisionController: {}}
    Characters: {template: templates/characters/CharacterController.yaml}
Sand: {template: templates/sand/Sand.yaml, position: [0, -10], scale: [40, 20]}
)";

}  // namespace gobble
