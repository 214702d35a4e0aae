/*
 * Plays levels in forked processes and turns their outcomes into printed lines and one exit code.
 * SolveLevels and IdleLevels hand RunLevels a way to play and the outcome they need. RunLevels
 * takes the given scenes, or has ListedLevels fetch them, and for each one forks a child that
 * starts a Session, waits for the level and plays it. No Session is started in the parent here, so
 * one level's game state does not reach the next. Results return as exit codes, and the level list
 * through a pipe.
 */
#include "playtest/LevelRuns.h"

#include <cstdio>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "engine/core/Random.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Time.h"
#include "game/level/LevelControlManager.h"
#include "game/level/LevelManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameSettings.h"
#include "game/shell/ScrapeToSnackConfig.h"
#include "game/solution/SolutionController.h"
#include "playtest/Player.h"
#include "playtest/Solver.h"

namespace gobble::playtest {
namespace {

using LevelRun = std::function<Outcome(const std::string& scene, std::string& line)>;

/// Runs one level in a process of its own; the exit code says whether it held.
int RunInChild(const std::function<int()>& body) {
    // Text still buffered at the fork would be copied into the child and printed a second time
    // when the child flushes.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a launch of the game");
    if (child == 0) {
        int code = EXIT_FAILURE;
        // Errors become a message and an exit code here, instead of unwinding into the child's
        // copy of the caller.
        try {
            code = body();
        } catch (const UsageError& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
            code = kBadUsage;
        } catch (const std::exception& error) {
            fmt::print(stderr, "playtest: {}\n", error.what());
        }
        // _exit flushes no streams and runs no exit handlers or static destructors, so the output
        // has to be flushed by hand.
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(code);
    }
    int status = 0;
    // A child ended by a signal has no exit code and counts as a failure, so a crash in one level
    // does not end the whole run.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return EXIT_FAILURE;
    return WEXITSTATUS(status);
}

/// The scenes of the configuration's level list, as a launch of the game reads it.
std::vector<std::string> ListedLevels(const SessionOptions& options) {
    // The list is read in a child because reading it takes a launched game. The pipe is opened
    // before the fork so that both processes hold its ends.
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot open a pipe");
    const int code = RunInChild([&] {
        close(pipeEnds[0]);
        Session session(options);
        const auto isRequested = [] {
            return game::GameManager::Initialized() &&
                   !game::GameManager::Get<game::LevelManager>()->CurrentScene.empty();
        };
        if (!Player::WaitUntil(isRequested)) throw ExpectationFailed("no level was ever requested");
        std::string names;
        for (const std::string& name : game::GameConfig().Levels) names += name + '\n';
        // The names stay in the pipe's buffer until the parent reads them, which is after this
        // child has ended, so the whole list has to fit there.
        if (write(pipeEnds[1], names.data(), names.size()) != static_cast<ssize_t>(names.size())) return 1;
        close(pipeEnds[1]);
        session.Finish();
        return 0;
    });
    // The parent's own copy of the writing end must be closed first, or read would wait for more
    // data and never report the end.
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, count);
    close(pipeEnds[0]);
    // Checked after both ends are closed, so this throw leaves no descriptor open.
    if (code != 0) throw ExpectationFailed("the level list could not be read");
    std::vector<std::string> names;
    // A name counts once its newline is found: "A\nBC\n" has newlines at 1 and 4 and gives "A" and
    // "BC". An empty text gives no names.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        names.push_back(text.substr(start, end - start));
    }
    return names;
}

/// Launches the game on `scene` and runs `play` once it is open to the player.
int RunLevels(const SessionOptions& options, std::vector<std::string> scenes, Outcome needed, const LevelRun& play) {
    if (scenes.empty()) scenes = ListedLevels(options);
    int worst = 0;
    for (const std::string& scene : scenes) {
        const int code = RunInChild([&] {
            // Set in the child and before the Session starts, so the launch goes to this scene and
            // the parent's setting stays as it was.
            game::GameSettings::NameSceneToLoad = scene;
            Session session(options);
            // The name is compared too, so another level being in play does not count as this one
            // being open.
            const auto isOpen = [&] {
                return Player::IsLevelInPlay() && game::GameManager::Get<game::LevelManager>()->CurrentScene == scene;
            };
            // Only a file of the level folder is a level: the boot scene, say, is a scene but none.
            if (!Assets::Exists(fmt::format("levels/{}.yaml", scene))) throw UsageError("there is no level " + scene);
            if (!Player::WaitUntil(isOpen)) throw ExpectationFailed(scene + " never came into play");
            std::string line;
            const Outcome outcome = play(scene, line);
            Report(line);
            session.Finish();
            return outcome == needed ? 0 : 1;
        });
        // Bad usage ends the run at once, while after any other failure the remaining levels are
        // still played. Codes 0, 1, 0 therefore return 1.
        if (code == kBadUsage) return code;
        worst = std::max(worst, code);
    }
    return worst;
}

// The final return covers a value outside the enumeration. Without a default case, a compiler that
// checks such switches can point out an outcome that has no name yet.
std::string_view NameOf(Outcome outcome) {
    switch (outcome) {
        case Outcome::Won: return "won";
        case Outcome::Lost: return "lost";
        case Outcome::Stuck: return "stuck";
        case Outcome::Waiting: return "waiting";
    }
    return "?";
}

}  // namespace

int SolveLevels(const SessionOptions& options, std::vector<std::string> scenes) {
    // Drawn once in the parent, so all levels of a run share one speed and the same seed gives it
    // again.
    const float speed = RandomStream(options.engine.seed).Range(kSlowestDraw, kFastestDraw);
    return RunLevels(options, std::move(scenes), Outcome::Won, [speed](const std::string& scene, std::string& line) {
        const double start = Time::Now(Clock::Real);
        // A level without a solution is drawn nothing, and stays stuck unless it ends by itself.
        const Ref<game::SolutionController> solution = game::LevelControlManager::Get<game::SolutionController>();
        if (solution && solution->HasSolution()) DrawSolution(speed);
        // Taken as the finger lifts too, since a couple that has met is gone by the time the level is decided.
        const uint32_t hash = BodyHash();
        (void)Player::WaitUntil([] { return DecidedOutcome().has_value(); }, kOutcomePatience);
        // The result of the wait is dropped and the outcome read afresh: still none after
        // kOutcomePatience means stuck. Only a win gives this level exit code 0.
        const Outcome outcome = DecidedOutcome().value_or(Outcome::Stuck);
        line =
            fmt::format("{} {} {:.2f} {:08x}", scene, NameOf(outcome), Time::Now(Clock::Real) - start, BodyHash(hash));
        // The first hash is passed into the second, so the one printed number depends on the
        // bodies at both moments.
        return outcome;
    });
}

// Here a level passes if nothing is decided while nobody touches it, so one that is won or lost by
// itself gives exit code 1.
int IdleLevels(const SessionOptions& options, std::vector<std::string> scenes) {
    return RunLevels(options, std::move(scenes), Outcome::Waiting, [](const std::string& scene, std::string& line) {
        (void)Player::WaitUntil([] { return DecidedOutcome().has_value(); }, kIdleSeconds);
        // The wait ends early once the level is decided, and no outcome by the end of kIdleSeconds
        // is reported as waiting.
        const Outcome outcome = DecidedOutcome().value_or(Outcome::Waiting);
        line = fmt::format("{} {}", scene, NameOf(outcome));
        return outcome;
    });
}

std::string SolveHelp() {
    // The figures come from the constants that the run itself uses, so the help follows when they
    // change.
    return fmt::format(
        "Each SCENE, listed or not, is opened at once in a launch of its own. The finger draws at {:g} to {:g} units a "
        "second, as the seed decides.\n"
        "Prints a line a level: SCENE won|lost|stuck SECONDS HASH\n"
        "  stuck    nothing was decided within {:g} seconds of the last stroke; a level without a solution is drawn "
        "nothing\n"
        "  SECONDS  simulated seconds from the level's coming into play to its end\n"
        "  HASH     CRC-32 of all body positions as the finger lifts and as the level ends; the same seed prints the "
        "same line",
        kSlowestDraw, kFastestDraw, kOutcomePatience);
}

std::string IdleHelp() {
    return fmt::format(
        "Each SCENE, listed or not, is opened at once in a launch of its own and left untouched for {:g} seconds.\n"
        "Prints a line a level: SCENE won|lost|waiting",
        kIdleSeconds);
}

}  // namespace gobble::playtest
