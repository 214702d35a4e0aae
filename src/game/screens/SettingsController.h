#pragma once

#include <string>
#include <vector>

#include "game/screens/ScreenController.h"

namespace gobble {
class Text;
class Toggle;
}  // namespace gobble

namespace gobble::game {

/// The build's number, in `resources/BuildVersion.yaml`.
struct BuildVersion {
    std::string value = "0";

    RECORD_FIELDS(BuildVersion, value)
};

/// The switches for sound, music and vibration, and a debug panel behind an access code. It pauses the level.
class SettingsController final : public ScreenController {
public:
    bool Active = false;
    Ref<Toggle> toggleSound;
    Ref<Toggle> toggleMusic;
    Ref<Toggle> toggleVibro;
    Ref<Text> TextVersion;
    Ref<Text> TextConfig;
    std::vector<Ref<SceneObject>> DebugButtons;

    void Activate() override;
    void Show() override;
    void Hide() override;

    /// Runs once, when the close button is tapped.
    SettingsController& OnClose(Action callback);

    void OnToggleSoundsHandler();
    void OnToggleMusicHandler();
    void OnToggleVibroHandler();
    void OnCloseButtonClick();

    /// Keys add up until the popup is hidden.
    void OnInvisibleDebugButton(const std::string& debugKey);
    /// Wins the level.
    void OnNextDebugClicked();
    /// Deletes all that is stored, and quits.
    void OnClear();

private:
    std::string _debugAccessCode;  // empty: the panel cannot be opened
    std::string _debugCode;
    Action _callbackHide;

    SCENE_FIELDS(SettingsController, toggleSound, toggleMusic, toggleVibro, TextVersion, TextConfig, DebugButtons,
                 _debugAccessCode, OnToggleSoundsHandler, OnToggleMusicHandler, OnToggleVibroHandler,
                 OnCloseButtonClick, OnInvisibleDebugButton, OnNextDebugClicked, OnClear)
};

}  // namespace gobble::game
