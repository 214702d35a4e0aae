/*
 * Turns the command line into one run of a scenario, of the solutions, of idle levels or of random
 * play, and its result into the exit code. The options are bound to locals of Run, and the chosen
 * subcommand's callback reads them while the parser is still at work, so a failure in a run
 * surfaces through the same try block as a bad argument.
 */
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "playtest/LevelRuns.h"
#include "playtest/Monkey.h"
#include "playtest/Scenario.h"
#include "playtest/Session.h"

namespace gobble::playtest {
namespace {

void RunScript(const SessionOptions& options, const std::string& file) {
    std::ifstream stream;
    // For "-" the stream stays unopened, which is not a failed state, so it passes the check below
    // and std::cin is read instead.
    if (file != "-") stream.open(file);
    if (!stream) throw UsageError("cannot read " + file);
    Session session(options);
    PlayScenario(stream.is_open() ? stream : std::cin, file);
    session.Finish();
}

int Run(int argc, char** argv) {
    SessionOptions options;
    CLI::App commandLine("Plays Gobble Globes with no display, on a simulated clock.", "playtest");
    // Subcommands inherit the fallthrough when they are added, so it is set first; it lets `solve
    // --seed 5` reach the shared option.
    commandLine.require_subcommand(1)->fallthrough();
    commandLine.footer(
        "playtest COMMAND --help tells what a command plays and prints.\n"
        "Exits 0 when all held, 1 on a failed expectation or a logged exception, 2 on bad usage.");
    AddLaunchOptions(commandLine, options.engine);
    commandLine.add_option("--config", options.config, "Served as the remote configuration")->check(CLI::ExistingFile);
    commandLine.add_option("--seed", options.engine.seed, "The same seed gives the same run");

    std::string file;
    CLI::App* script = commandLine.add_subcommand("script", "Play a scenario");
    script->add_option("FILE", file, "The scenario; - for standard input")->required();
    script->footer(ScenarioHelp());
    script->callback([&] { RunScript(options, file); });

    std::vector<std::string> scenes;
    // The script command leaves this at success and reports failure only by throwing; the others
    // assign their own result.
    int code = EXIT_SUCCESS;
    CLI::App* solve = commandLine.add_subcommand("solve", "Draw each level's solution with a finger");
    solve->add_option("SCENE", scenes, "The levels; none: every listed one");
    solve->footer(SolveHelp());
    solve->callback([&] { code = SolveLevels(options, scenes); });
    CLI::App* idle = commandLine.add_subcommand("idle", "Touch nothing in each level for 30 seconds");
    idle->add_option("SCENE", scenes, "The levels; none: every listed one");
    idle->footer(IdleHelp());
    idle->callback([&] { code = IdleLevels(options, scenes); });

    int minutes = 0;
    CLI::App* monkey =
        commandLine.add_subcommand("monkey", "Play at random, and find a level in play after each minute");
    monkey->add_option("MINUTES", minutes, "Simulated minutes")->required()->check(CLI::Range(1, 24 * 60));
    monkey->footer("Prints: ok FRAMES LEVELS, the frames run and the levels that were played.");
    monkey->callback([&] { code = PlayMonkey(options, minutes); });

    try {
        commandLine.parse(argc, argv);
        return code;
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error. Help gives 0; the parser's various other codes all become
        // kBadUsage. This handler must precede the one for std::exception, which would also match.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : kBadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return dynamic_cast<const UsageError*>(&error) ? kBadUsage : EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace gobble::playtest

int main(int argc, char** argv) {
    return gobble::playtest::Run(argc, argv);
}
