/*
 * Reads the scenes and the sources as plain text, line by line, and picks names out of them with
 * regular expressions. Each name travels with the file and line it came from, so a failure tells
 * where to look. The names are then compared with the files on disk, or with keys read from the
 * sound, music and animation files. Several tests also demand a minimum number of matches, because
 * a pattern that finds nothing would otherwise pass.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BuildFacts.h"

// Every file, sound and animator state that the scenes, the templates and the code name by text must exist: a typo
// there is otherwise found only by the player who reaches that level, as a silent sound or a missing picture.
namespace gobble::game {
namespace {

namespace fs = std::filesystem;

// One line of a text file, with its path relative to the folder that was searched and its number
// counted from 1.
struct Line {
    std::string file;
    int number = 0;
    std::string text;
};

// A file that cannot be opened gives an empty string rather than an error, so callers check that
// they found something.
std::string ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

/// Cuts a YAML comment: a '#' at the start or after a blank, outside quotes ("#RRGGBB" colours are quoted).
std::string WithoutComment(const std::string& text) {
    // Holds the quote character that is open, or 0 outside quotes. In `color: "#FF0000" # red` the
    // first '#' is passed over, and the text is cut at the second.
    char quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#' && (i == 0 || text[i - 1] == ' ')) {
            return text.substr(0, i);
        }
    }
    return text;
}

// Collects the lines of files below the root whose extension, dot included, is in the set.
// Comments are cut from YAML only, so a call within a C++ comment counts as a reference too.
std::vector<Line> LinesOf(const fs::path& root, const std::set<std::string>& extensions, bool isYaml) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && extensions.contains(entry.path().extension().string())) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the order of failures the same from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<Line> lines;
    for (const fs::path& path : files) {
        std::istringstream stream(ReadAll(path));
        std::string text;
        for (int number = 1; std::getline(stream, text); ++number) {
            // A line that was all comment is kept as an empty one, and the count goes on, so
            // numbers agree with the file.
            lines.push_back({fs::relative(path, root).string(), number, isYaml ? WithoutComment(text) : text});
        }
    }
    return lines;
}

/// Each capture of the pattern's first group in the lines, with where it was found.
std::vector<std::pair<std::string, std::string>> Matches(const std::vector<Line>& lines, const std::regex& pattern) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const Line& line : lines) {
        // One line can yield several names. A reference that is split over two lines is not found.
        for (std::sregex_iterator it(line.text.begin(), line.text.end(), pattern), end; it != end; ++it) {
            found.emplace_back((*it)[1].str(), line.file + ":" + std::to_string(line.number));
        }
    }
    return found;
}

/// The names of the objects at the first level below `children:` of a template: sounds and music tracks.
std::set<std::string> ChildNames(const fs::path& file) {
    std::set<std::string> names;
    // Exactly two blanks are asked for. A deeper key such as `    volume:` fails, because its
    // third character is a blank and not part of a name.
    const std::regex child(R"(^  ([A-Za-z0-9_]+):)");
    std::istringstream stream(ReadAll(file));
    std::smatch match;
    for (std::string text; std::getline(stream, text);) {
        if (std::regex_search(text, match, child)) names.insert(match[1]);
    }
    return names;
}

/// The states of an animation file: the keys just below `states:`.
std::set<std::string> StatesOf(const fs::path& file) {
    std::set<std::string> states;
    const std::regex state(R"(^  ([A-Za-z0-9_]+):)");
    std::istringstream stream(ReadAll(file));
    std::smatch match;
    bool isInStates = false;
    for (std::string text; std::getline(stream, text);) {
        // A key at the left margin opens or closes the block: `states:` turns the flag on, and
        // another such key turns it off. Empty lines, indented lines and comments leave it as it
        // is.
        if (!text.empty() && text[0] != ' ' && text[0] != '#') isInStates = text.starts_with("states:");
        if (isInStates && std::regex_search(text, match, state)) states.insert(match[1]);
    }
    return states;
}

// The fixture is built anew for each test, so the folders are read again each time.
class AssetReferencesTest : public testing::Test {
protected:
    const fs::path assets = BuildFacts::AssetsFolder();
    const fs::path generated = BuildFacts::GeneratedAssetsFolder();
    const fs::path sources = BuildFacts::AssetsFolder().parent_path() / "src";
    // Members are initialized in the order of their declaration, so the lists must stay below the
    // folders they read.
    const std::vector<Line> yaml = LinesOf(assets, {".yaml"}, true);
    const std::vector<Line> code = LinesOf(sources, {".cpp", ".h"}, false);

    // The name is relative to either asset folder, the written or the generated one. A directory
    // of that name does not count.
    bool IsAsset(const std::string& name) const {
        return fs::is_regular_file(assets / name) || fs::is_regular_file(generated / name);
    }
};

TEST_F(AssetReferencesTest, EveryFileThatAScenePointsAtExists) {
    // A path needs at least one slash and a known extension: `hats/Cap.png` is checked, a bare
    // `Cap.png` is not.
    const std::regex path(R"(([A-Za-z0-9_.\-]+(?:/[A-Za-z0-9_.\-]+)+\.(?:svg|png|glsl|yaml|ogg|ogv|ttf|json))\b)");
    const auto references = Matches(yaml, path);
    ASSERT_GT(references.size(), 100u);  // the pattern still finds what the scenes hold
    for (const auto& [name, where] : references) EXPECT_TRUE(IsAsset(name)) << where << " names " << name;
}

TEST_F(AssetReferencesTest, EveryListedLevelHasItsScene) {
    const std::string config = ReadAll(assets / "resources/GameConfig_local_1.0.0.json");
    std::smatch list;
    // The whole file is searched at once, as the list may run over several lines; `[^\]]*` also
    // matches line breaks.
    ASSERT_TRUE(std::regex_search(config, list, std::regex(R"("Levels"\s*:\s*\[([^\]]*)\])")));
    // A copy, because the iterator below points into the string and needs it to outlive the loop.
    const std::string names = list[1];
    const std::regex quoted("\"([^\"]+)\"");
    int count = 0;
    for (std::sregex_iterator it(names.begin(), names.end(), quoted), end; it != end; ++it, ++count) {
        const std::string name = (*it)[1];
        // The list may name plain scenes as well as levels, so either folder will do.
        EXPECT_TRUE(IsAsset("levels/" + name + ".yaml") || IsAsset("scenes/" + name + ".yaml")) << name;
    }
    EXPECT_GT(count, 0);
}

TEST_F(AssetReferencesTest, EverySoundAndTrackThatIsAskedForByNameExists) {
    const std::set<std::string> sounds = ChildNames(assets / "templates/audio/Sounds.yaml");
    const std::set<std::string> music = ChildNames(assets / "templates/audio/Music.yaml");
    ASSERT_FALSE(sounds.empty());
    ASSERT_FALSE(music.empty());

    std::vector<std::pair<std::string, std::string>> asked;
    // Gathers from several patterns into one list, so that the minimum below applies to them
    // together.
    const auto add = [&](const std::vector<Line>& lines, const char* pattern) {
        const auto found = Matches(lines, std::regex(pattern));
        asked.insert(asked.end(), found.begin(), found.end());
    };
    add(yaml, R"(\bdieSounds: *([A-Za-z0-9_]+))");
    add(code, R"(_dieSounds = "([A-Za-z0-9_]+)\")");
    add(code, R"(GetSound\("([A-Za-z0-9_]+)\")");
    // The text before `Play` or `Stop` ties the call to the sounds, leaving out animators and
    // music, which have a `Play` of their own. Names are seen only when written as literals in the
    // call.
    add(code,
        R"((?:SoundController>\(\)->|Sounds\(\)\.|_soundController->|sounds\.)(?:Play|Stop)\("([A-Za-z0-9_]+)\")");
    // The groups of sounds that stand in for each other.
    for (const auto& [list, where] : Matches(yaml, std::regex(R"(\bSounds: *\[([^\]]*)\])"))) {
        const std::regex item("([A-Za-z0-9_]+)");
        // Splits a list such as `[BiteA, BiteB]` into two names, which share the place where the
        // list was found.
        for (std::sregex_iterator it(list.begin(), list.end(), item), end; it != end; ++it) {
            asked.emplace_back((*it)[1], where);
        }
    }
    ASSERT_GT(asked.size(), 30u);
    for (const auto& [name, where] : asked)
        EXPECT_TRUE(sounds.contains(name)) << where << " asks for the sound " << name;

    // Tracks are looked up in their own set, so a sound of the same name does not satisfy a
    // request for music.
    for (const auto& [name, where] : Matches(code, std::regex(R"(MusicController>\(\)->Play\("([A-Za-z0-9_]+)\")"))) {
        EXPECT_TRUE(music.contains(name)) << where << " asks for the music " << name;
    }
}

TEST_F(AssetReferencesTest, EveryAnimatorStateThatIsPlayedOrFollowedExists) {
    const fs::path folder = assets / "animations";
    std::map<std::string, std::set<std::string>> statesByFile;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") {
            // The key is the path below the animations folder, such as `characters/Eyes.yaml`. The
            // table of calls below uses the same form.
            statesByFile[fs::relative(entry.path(), folder).string()] = StatesOf(entry.path());
        }
    }
    ASSERT_FALSE(statesByFile.empty());

    // Within a file: where a state goes next, and where the animator starts.
    const std::vector<Line> lines = LinesOf(folder, {".yaml"}, true);
    for (const auto& [name, where] : Matches(lines, std::regex(R"(\b(?:next|Default): *([A-Za-z0-9_]+))"))) {
        // Cuts the line number off: `characters/Eyes.yaml:12` becomes the key
        // `characters/Eyes.yaml`. The lines were read from the same folder as the keys, which is
        // why they agree.
        const std::string file = where.substr(0, where.rfind(':'));
        EXPECT_TRUE(statesByFile.at(file).contains(name)) << where << " goes to " << name;
    }
    // An empty set would mean that no `states:` block was recognized in the file.
    for (const auto& [file, states] : statesByFile) EXPECT_FALSE(states.empty()) << file;

    // The code plays the faces' states by name, each through the animator of one file.
    const std::map<std::string, std::string> fileByCall = {
        {R"(PlayMouth\("([A-Za-z0-9_]+)\")", "characters/Mouth.yaml"},
        {R"(PlayWholeFace\("([A-Za-z0-9_]+)\")", "characters/Face.yaml"},
        {R"([eE]yeAnimator->Play\("([A-Za-z0-9_]+)\")", "characters/Eyes.yaml"},
    };
    int played = 0;
    for (const auto& [call, file] : fileByCall) {
        // Ends the test here if the file is gone, since `at` below would throw.
        ASSERT_TRUE(statesByFile.contains(file)) << file;
        for (const auto& [name, where] : Matches(code, std::regex(call))) {
            EXPECT_TRUE(statesByFile.at(file).contains(name)) << where << " plays " << name << " of " << file;
            ++played;
        }
    }
    // Counted over the three kinds of call together, so one kind may have no match.
    EXPECT_GT(played, 5);
}

}  // namespace
}  // namespace gobble::game
