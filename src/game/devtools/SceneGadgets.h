#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/shell/Controllers.h"

namespace gobble {
class Animator;
class Text;
}  // namespace gobble

// Kept apart, so that the clock face does not hide the engine's Clock from the rest of the game.
namespace gobble::game::gadgets {

/// A clock face whose animation runs at a chosen speed and calls back once when it runs out.
class Clock final : public Component {
public:
    Clock& Initialize();
    void Show(bool isShow);
    Clock& Play(float speed);
    Clock& Stop() { return Play(0); }
    Clock& OnTimeOver(Action callback);
    /// Bound to the end of the clock's animation.
    void OnAnimationOver();

private:
    Action _callbackTimeOver;
    Ref<Animator> _animator;

    SCENE_FIELDS(Clock, OnAnimationOver)
};

/// A level label that slides in from a hidden place with a plate that tells its difficulty.
class LeveLindicator final : public Component {
public:
    enum class LevelType { Default = 0, Medium = 1, Hard = 2 };

    Ref<Text> LevelText;
    Ref<SceneObject> HardPlate;
    Ref<SceneObject> DefaultPlate;

    void Initialize();
    void Show1(int numLevel, LevelType typeLevel, float showDuration);
    void Hide();

private:
    Ref<SceneObject> _moveTarget;
    Ref<SceneObject> _hidePosition;
    float _hideDuration = 0.5f;  // seconds
    int _numLevel = 0;
    LevelType _levelType = LevelType::Default;
    Vec3 _showPosition{};

    SCENE_FIELDS(LeveLindicator, _moveTarget, _hidePosition, LevelText, HardPlate, DefaultPlate, _hideDuration)
};
ENUM_NAMES(LeveLindicator::LevelType, Default, Medium, Hard)

enum class LevelDifficulty { Easy = 1, Medium = 2, Hard = 3 };
ENUM_NAMES(LevelDifficulty, Easy, Medium, Hard)

/// Marks how hard a level is meant to be; nothing in the game reads it.
class LevelSettingsController final : public Component, public ILevelController {
public:
    LevelDifficulty levelDifficulty = LevelDifficulty::Easy;

    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

private:
    SCENE_FIELDS(LevelSettingsController, levelDifficulty)
};

/// Where the editor keeps the list of level names.
class LevelsNameListCreator final : public Component, public IGameController {
public:
    std::string filePath = "Assets/InternalAssets/";
    bool ActivateOnStart = false;

    void Initialize() override {}
    void Activate() override {}
    void Deactivate() override {}

private:
    std::string _levelsNameFilePath;

    SCENE_FIELDS(LevelsNameListCreator, filePath, ActivateOnStart, _levelsNameFilePath)
};

/// Holds the text that a frame-rate readout would write into.
class ShowFps final : public Component {
public:
    Ref<Text> fpsText;
    float deltaTime = 0;

private:
    SCENE_FIELDS(ShowFps, fpsText, deltaTime)
};

}  // namespace gobble::game::gadgets
