/*
 * Puts a change of level, or the way to the menu, behind a black screen. Replace abandons the
 * running level at once, before the fade, and uncovers the screen only when the new level reports
 * that it has loaded. The menu needs no load, so its fade back begins in the same step.
 */
#include "game/level/LevelChange.h"

#include "game/level/LevelFlowController.h"
#include "game/level/LevelManager.h"
#include "game/meta/menu/MenuPopupController.h"
#include "game/screens/TransitionController.h"
#include "game/shell/GameManager.h"
#include "game/shell/UIManager.h"

namespace gobble::game {
namespace {

void BehindFade(Action change) {
    const Action step = [change = std::move(change)] {
        // Hidden before the change, so that a screen which the change shows, such as the menu,
        // stays up.
        UIManager::HideAll();
        change();
    };
    TransitionController& fade = *UIManager::Get<TransitionController>();
    if (fade.IsBlack()) {
        step();
    } else {
        fade.OnShowComplete(step).Show();
    }
}

void Uncover() {
    UIManager::Get<TransitionController>()->Hide();
}

template <class IndexOrName>
void Replace(IndexOrName level) {
    GameManager::Get<LevelFlowController>()->AbandonLevel();
    // The level is captured by copy, since the fade may run this after Replace has returned.
    BehindFade([level] { GameManager::Get<LevelManager>()->UnloadCurrentAndLoad(level).OnLoaded(Uncover); });
}

}  // namespace

void LevelChange::ToLevel(int displayIndex) {
    Replace(displayIndex);
}

void LevelChange::ToScene(std::string name) {
    Replace(std::move(name));
}

void LevelChange::ToLastScene() {
    Replace(GameManager::Get<LevelManager>()->LastScene());
}

void LevelChange::ToMenu(Action onShown) {
    BehindFade([onShown = std::move(onShown)] {
        UIManager::Get<MenuPopupController>()->Show();
        Uncover();
        if (onShown) onShown();
    });
}

}  // namespace gobble::game
