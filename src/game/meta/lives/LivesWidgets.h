#pragma once

#include <vector>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/screens/AnimWidget.h"

namespace gobble::game {

class LivesController;

/// One life of a row. It pops when it comes back and breaks when it is lost.
class HeartWidget final : public AnimWidget {
public:
    void SetActive(bool isActive);
    void LoseLife();
    void RestoreLife();

private:
    Ref<UiImage> _heartImage;
    bool _restoreAnimEnabled = true;

    SCENE_FIELDS(HeartWidget, _heartImage, _restoreAnimEnabled)
};

/// A row of hearts, the first life first.
class LivesPanel final : public Component {
private:
    void OnStart() override;
    void Layout(int livesLeft);

    std::vector<Ref<HeartWidget>> _heartWidgets;
    Ref<LivesController> _lives;

    SCENE_FIELDS(LivesPanel, _heartWidgets)
};

/// The number of lives beside a heart.
class LivesInfoWidget final : public Component {
public:
    /// Hides the heart, so that only the number 0 is left.
    void ShowNoLivesLeft();

private:
    void OnStart() override;

    Ref<Text> _livesLeftText;
    Ref<HeartWidget> _heartWidget;
    Ref<LivesController> _lives;

    SCENE_FIELDS(LivesInfoWidget, _livesLeftText, _heartWidget)
};

/// The time until the next life, while the lives are coming back.
class LifeRestoreTimerWidget final : public Component {
private:
    void OnStart() override;
    void Show(int secondsLeft);
    void Tick(int secondsLeft);

    Ref<Text> _timerText;
    Ref<LivesController> _lives;

    SCENE_FIELDS(LifeRestoreTimerWidget, _timerText)
};

}  // namespace gobble::game
