#pragma once

#include "game/screens/ViewUI.h"

namespace gobble::game {

/// A screen that shows and hides the first ViewUI below it.
class ScreenController : public Component, public IControllerUI {
public:
    /// Finds the view and hides it. An override calls this first.
    void Initialize() override {
        _view = GetComponentInChildren<ViewUI>(Search::IncludeInactive);
        _view->Hide();
        GetObject().SetActive(true);
    }
    void Activate() override {}
    void Show() override { _view->Show(); }
    void Hide() override { _view->Hide(); }

protected:
    Ref<ViewUI> _view;

    SCENE_FIELDS(ScreenController, Show, Hide)
};

}  // namespace gobble::game
