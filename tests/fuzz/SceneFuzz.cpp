// A level file as an author might leave it: built as the loader builds a level, with the game's own templates and
// component types at hand. A damaged one must meet an error that names the file and the line.

#include <regex>

#include "engine/core/Error.h"
#include "engine/scene/SceneBuilder.h"
#include "fuzz/FuzzGame.h"

using namespace gobble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::regex placed(R"([^:]+\.yaml:[0-9]+: )");
    fuzz::InstallGame();
    fuzz::WriteAsset("levels/Fuzzed.yaml", fuzz::Text(data, size));
    try {
        (void)SceneBuilder::BuildScene("Fuzzed", "levels/Fuzzed.yaml");
    } catch (const DataError& error) {
        if (!std::regex_search(error.what(), placed, std::regex_constants::match_continuous)) {
            std::fprintf(stderr, "An error without its file and line: %s\n", error.what());
            __builtin_trap();
        }
    }
    return 0;
}
