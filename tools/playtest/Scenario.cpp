/*
 * Runs a script of one command a line. PlayLine wraps the line in a Words cursor, looks its first
 * word up in kCommands and hands the same cursor to the function found, which reads its own
 * arguments and then acts, mostly through Player. A malformed line raises UsageError and an unmet
 * expectation ExpectationFailed; PlayScenario adds the place to either and stops there. The help
 * is built from the same table.
 */
#include "playtest/Scenario.h"

#include <algorithm>
#include <array>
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

    // Skips blanks before looking for the end, so trailing blanks do not count as an argument. The
    // next word itself stays unread.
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
        // Cuts trailing blanks and the carriage return of a CRLF file: in "CloseButton \r" the
        // last character kept is at index 10, which leaves 11. The read above has skipped leading
        // blanks and failed on an empty rest, so something is always left here.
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
    // A reference, so that the condition and the message see the number as it changes while frames
    // pass.
    const int& current = game::FairPathsLevelController::CurrentLevelNumber;
    const bool isAny = !words.HasMore();
    // Compared as a double, so a fraction such as 2.5 matches no level and the wait runs out.
    const double number = isAny ? 0 : words.Number();
    if (!Player::WaitUntil([&] { return Player::IsLevelInPlay() && (isAny || current == number); })) {
        throw ExpectationFailed(fmt::format("it never came into play; the last level to start was {}", current));
    }
}

void Tap(Words& words) {
    const Ref<SceneObject> object = Player::FindVisible(words.Rest());
    if (!object) throw ExpectationFailed("it is not visible");
    // FindVisible returns only objects that have a screen point, and no frame passes in between,
    // so the point is there to dereference. Nothing waits here: a scenario has to use `until`
    // first for an object that is still to appear.
    Player::Tap(*Player::ScreenPointOf(*object));
}

void Drag(Words& words) {
    std::vector<Vec2> points;
    do {
        // Braces guarantee that X is read before Y. An odd count of numbers throws here, before
        // the finger touches anything.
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
    // A key that is not found reads as an empty text, not as an error.
    const std::string text = std::visit(toText, Preferences::Find(key).value_or(std::string()));
    Report(key + '=' + text);
    // Texts are compared, so 05 does not match a value printed as 5. The value has been reported
    // by now, whether or not it matches.
    if (words.HasMore() && words.Rest() != text) throw ExpectationFailed("the value is " + text);
}

/// A kind of line: its first word, what follows it and what it does, as the help tells it.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::string_view does;
    // Must read all of its arguments from the words, since PlayLine rejects a line with any left
    // over.
    void (*play)(Words&);
};

const auto kCommands = std::to_array<Command>({
    {"wait", "SECONDS", "lets simulated time pass", [](Words& words) { Player::Wait(words.Number()); }},
    {"until", "OBJECT", "waits until the object is visible", Until},
    {"until-level", "[N]", "waits until a level is in play, erasing on; with N, level number N", UntilLevel},
    {"tap", "OBJECT", "touches the object; fails unless it is visible", Tap},
    {"drag", "X Y X Y...", "draws a stroke through these points, in world units", Drag},
    {"solve", "", "draws the level's solution", [](Words&) { DrawSolution(Player::kDragSpeed); }},
    {"key", "K", "presses a key: a letter, a digit, space, enter, escape, backspace, tab or an arrow", PressKey},
    {"focus", "on|off", "the window gains or loses the focus", Focus},
    {"clock", "+-SECONDS", "moves the wall clock", [](Words& words) { Time::ShiftWallClock(words.Number()); }},
    {"shot", "FILE", "saves a picture of the screen as PNG", Shot},
    {"pref", "KEY [VALUE]", "prints KEY=value of the preferences; with VALUE, fails unless that is it", Pref},
});

void PlayLine(const std::string& line) {
    Words words(line);
    if (!words.HasMore()) return;
    const std::string name = words.Word();
    // Only a # at the start of the line makes a comment; in "tap CloseButton # note" the note
    // becomes part of the object's path.
    if (name.starts_with('#')) return;
    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == kCommands.end()) throw UsageError("there is no such command");
    command->play(words);
    // Checked only after the command has run, because each command decides how much it reads:
    // "wait 1 2" lets a second pass and then fails.
    if (words.HasMore()) throw UsageError("there are too many arguments");
}

}  // namespace

std::string ScenarioHelp() {
    std::string help = "Lines, one a line; # begins a comment:\n";
    for (const Command& command : kCommands) {
        // Name and arguments are joined first, so that they are padded to the column as one.
        help += fmt::format("  {:<24}{}\n", fmt::format("{} {}", command.name, command.arguments), command.does);
    }
    return help + fmt::format(
                      "An OBJECT is named by the end of its path, such as Settings/View/Panel/CloseButton. "
                      "The two waits fail after {:g} simulated seconds.",
                      Player::kPatience);
}

void PlayScenario(std::istream& lines, const std::string& name) {
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto place = [&](const std::exception& error) {
            return fmt::format("{}:{}: {}: {}", name, number, line, error.what());
        };
        // Each kind is rethrown as itself, so a caller can still tell a malformed line from a
        // failed one; other exceptions pass through unchanged. A failure on the third line reads
        // like "name:3: tap CloseButton: it is not visible".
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
