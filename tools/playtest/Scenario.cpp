#include "playtest/Scenario.h"

#include <map>
#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Time.h"
#include "game/level/FairPathsLevelController.h"
#include "playtest/Player.h"
#include "playtest/Session.h"
#include "playtest/Solver.h"

namespace gobble::playtest {
namespace {

/// The words of a line that have not been read yet.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    bool HasMore() { return !(_stream >> std::ws).eof(); }

    std::string Word() {
        std::string word;
        if (!(_stream >> word)) throw UsageError("an argument is missing");
        return word;
    }

    /// The rest of the line, with the blanks inside it.
    std::string Rest() {
        std::string rest;
        if (!std::getline(_stream >> std::ws, rest)) throw UsageError("an argument is missing");
        return rest.substr(0, rest.find_last_not_of(" \t\r") + 1);
    }

    double Number() {
        const std::string word = Word();
        const auto number = NumberText::ParseDouble(word, NumberSyntax::Signed(), Culture{});
        if (!number) throw UsageError(fmt::format("'{}' is not a number", word));
        return *number;
    }

private:
    std::istringstream _stream;
};

void Until(Words& words) {
    const std::string path = words.Rest();
    if (!Player::WaitUntil([&] { return static_cast<bool>(Player::FindVisible(path)); })) {
        throw ExpectationFailed("it never appeared");
    }
}

void UntilLevel(Words& words) {
    const int& current = game::FairPathsLevelController::CurrentLevelNumber;
    const bool isAny = !words.HasMore();
    const double number = isAny ? 0 : words.Number();
    if (!Player::WaitUntil([&] { return Player::IsLevelInPlay() && (isAny || current == number); })) {
        throw ExpectationFailed(fmt::format("it never came into play; the last level to start was {}", current));
    }
}

void Tap(Words& words) {
    const Ref<SceneObject> object = Player::FindVisible(words.Rest());
    if (!object) throw ExpectationFailed("it is not visible");
    Player::Tap(*Player::ScreenPointOf(*object));
}

void Drag(Words& words) {
    std::vector<Vec2> points;
    do {
        points.push_back({words.Number(), words.Number()});
    } while (words.HasMore());
    Player::Drag(points);
}

void PressKey(Words& words) {
    const std::optional<Key> key = KeyNamed(words.Word());
    if (!key) throw UsageError("there is no such key");
    Player::Press(*key);
}

void Focus(Words& words) {
    const std::string state = words.Word();
    if (state != "on" && state != "off") throw UsageError("expected on or off");
    Player::SetFocus(state == "on");
}

void Shot(Words& words) {
    if (!Graphics::SaveScreenshot(words.Rest())) throw ExpectationFailed("the picture could not be made");
}

void Pref(Words& words) {
    const std::string key = words.Word();
    const auto toText = [](const auto& value) { return fmt::format("{}", value); };
    const std::string text = std::visit(toText, Preferences::Find(key).value_or(std::string()));
    Report(key + '=' + text);
    if (words.HasMore() && words.Rest() != text) throw ExpectationFailed("the value is " + text);
}

void PlayLine(const std::string& line) {
    static const std::map<std::string, void (*)(Words&)> kCommands = {
        {"wait", [](Words& words) { Player::Wait(words.Number()); }},
        {"until", Until},
        {"until-level", UntilLevel},
        {"tap", Tap},
        {"drag", Drag},
        {"solve", [](Words&) { DrawSolution(Player::kDragSpeed); }},
        {"key", PressKey},
        {"focus", Focus},
        {"clock", [](Words& words) { Time::ShiftWallClock(words.Number()); }},
        {"shot", Shot},
        {"pref", Pref},
    };
    Words words(line);
    if (!words.HasMore()) return;
    const std::string name = words.Word();
    if (name.starts_with('#')) return;
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw UsageError("there is no such command");
    command->second(words);
    if (words.HasMore()) throw UsageError("there are too many arguments");
}

}  // namespace

void PlayScenario(std::istream& lines, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto place = [&](const std::exception& error) {
            return fmt::format("{}:{}: {}: {}", name, number, line, error.what());
        };
        try {
            PlayLine(line);
        } catch (const UsageError& error) {
            throw UsageError(place(error));
        } catch (const ExpectationFailed& failure) {
            throw ExpectationFailed(place(failure));
        }
    }
}

}  // namespace gobble::playtest
