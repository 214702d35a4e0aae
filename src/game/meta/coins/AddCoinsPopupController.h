#pragma once

#include <functional>

#include "engine/ui/Text.h"
#include "game/screens/ScreenController.h"

namespace gobble::game {

/// Offers coins for watching an ad.
class AddCoinsPopupController final : public ScreenController {
public:
    Ref<Text> TextTitle;
    Ref<Text> Textlogo;

    AddCoinsPopupController& SetData(const std::string& titleText, const std::string& logoText) {
        TextTitle->text = titleText;
        Textlogo->text = logoText;
        return *this;
    }

    /// The callback is told whether the player was rewarded.
    AddCoinsPopupController& OnClose(std::function<void(bool)> callback) {
        _callbackOnOver = std::move(callback);
        return *this;
    }

    void OnClickButtonExit() {
        RunOnce(_callbackOnOver, false);
        Hide();
    }

private:
    std::function<void(bool)> _callbackOnOver;

    SCENE_FIELDS(AddCoinsPopupController, TextTitle, Textlogo, OnClickButtonExit)
};

}  // namespace gobble::game
