#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "velora/KitTest.h"
#include "velora/ads/IAdsService.h"

namespace gobble::velora {

/// Runs the kit with its ads on the stand-ins, and answers their test screens as a player would.
class AdsTest : public KitTest {
protected:
    /// Remote settings, for a debug device: the kit's log lines then reach the test's log after the start too.
    void ServeAdConfig(const std::string& gameConfig) {
        ServeConfig(R"({"version": "ads", "debug": true, "game_config": )" + gameConfig + "}");
    }

    /// Taps a button of a stand-in's screen, if it is there.
    static bool TapTestButton(std::string_view name) {
        const Ref<SceneObject> button = Scenes::FindObject(name);
        if (!button) return false;
        button->GetComponent<Button>()->OnClick.Raise();
        return true;
    }

    /// The lines of one call of a stand-in whose field has that value.
    std::vector<JsonValue> CallsWith(const std::string& standIn, std::string_view call, std::string_view key,
                                     std::string_view value) const {
        std::vector<JsonValue> found;
        for (const JsonValue& line : Calls(standIn, call)) {
            if (line[key].AsText() == value) found.push_back(line);
        }
        return found;
    }

    /// Counts the answers of one show request.
    struct Answers {
        std::vector<bool> results;

        AdCallback Callback() {
            return [this](bool result) { results.push_back(result); };
        }
    };
};

}  // namespace gobble::velora
