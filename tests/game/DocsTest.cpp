/*
 * Reads the pages in `docs` at run time, pulls figures, table cells and back-quoted names out of
 * them with regular expressions, and holds them against what the program has. The other side of a
 * comparison is a constant, a path planned from a scene or template file, a number found in the
 * text of a header, or a body measured in a running level. Text comes in through ReadDoc, and
 * FigureIn and TableRows build on it. These three throw when they find nothing, so a reworded page
 * fails the test instead of leaving it with nothing to compare. Tests that measure must start a
 * level and let it settle first.
 */
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <sstream>

#include "engine/core/BuildFacts.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/TemplateExpansion.h"
#include "engine/scene/Time.h"
#include "game/GameTest.h"
#include "game/characters/CharacterController.h"
#include "game/characters/SoftBody.h"
#include "game/characters/SoftCharacters.h"
#include "game/characters/SoftPoint.h"
#include "game/level/WinAnimationController.h"
#include "game/meta/menu/MenuPopupController.h"
#include "game/sand/GameplayController.h"
#include "game/solution/TrackItem.h"
#include "playtest/LevelRuns.h"
#include "playtest/Solver.h"

// The figures and names that the docs give a maintainer must be the game's: a doc that has drifted sends its reader to
// the code, or into a level that does not play as it says.
namespace gobble::game {
namespace {

namespace fs = std::filesystem;

// `docs`, `tests` and `src` are all looked up beside the assets folder, so moving that folder
// moves every path that is built here.
fs::path SourceFolder() {
    return BuildFacts::AssetsFolder().parent_path();
}

std::string ReadDoc(const std::string& name) {
    std::ifstream stream(SourceFolder() / "docs" / name);
    std::ostringstream text;
    text << stream.rdbuf();
    // A file that cannot be opened inserts nothing into `text`, so a missing page and an empty one
    // both end here.
    if (text.str().empty()) throw Error("cannot read docs/" + name);
    return text.str();
}

/// The first capture of `pattern` in a doc, as a number.
float FigureIn(const std::string& doc, const std::string& pattern) {
    std::smatch match;
    // The match holds iterators into the searched string, so the text needs a name that lives
    // until the capture is read.
    const std::string text = ReadDoc(doc);
    if (!std::regex_search(text, match, std::regex(pattern))) throw Error(fmt::format("{}: no '{}'", doc, pattern));
    // The figure patterns take `[0-9.]+`, which may swallow the full stop of a sentence. stof
    // stops at the second point, so "17.3." is still read as 17.3.
    return std::stof(match[1].str());
}

/// The rows of the tables below the line that begins with `heading`, as their cells, up to the next heading or step.
/// Each table's row of column titles is the first of its rows.
std::vector<std::vector<std::string>> TableRows(const std::string& doc, const std::string& heading) {
    std::istringstream lines(ReadDoc(doc));
    std::vector<std::vector<std::string>> rows;
    bool isInSection = false;
    for (std::string line; std::getline(lines, line);) {
        // Any heading or bold step ends the section unless it begins with `heading` too. With "#
        // Soft characters" a line "## Sizes" closes the section, while a bare "#" keeps it open
        // under headings of every depth.
        if (line.starts_with('#') || line.starts_with("**")) isInSection = line.starts_with(heading);
        // The rule below the column titles is known by its first characters, "|---" with no blank,
        // so the tables must be written that way.
        if (!isInSection || !line.starts_with('|') || line.starts_with("|---")) continue;
        std::vector<std::string> cells;
        std::istringstream row(line.substr(1));
        // The opening bar is cut off, and the closing one adds no cell because getline fails once
        // nothing is left: "| a | b |" gives "a" and "b". An empty cell between two bars is kept
        // as an empty string, so the column numbers stay right.
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(std::string(Strings::Trim(cell)));
        rows.push_back(std::move(cells));
    }
    if (rows.empty()) throw Error(fmt::format("{}: no table under '{}'", doc, heading));
    return rows;
}

std::vector<std::string> CodeSpans(const std::string& text) {
    std::vector<std::string> spans;
    // The pattern has to outlive the iterators that use it, hence the named variable. "`a` or `b`"
    // gives a and b, without their quotes.
    const std::regex code("`([^`]+)`");
    for (std::sregex_iterator it(text.begin(), text.end(), code), end; it != end; ++it) spans.push_back((*it)[1]);
    return spans;
}

/// A name of the list, in which `<N>` stands for a number, as a pattern for the end of a path.
std::regex PathEnd(const std::string& listed) {
    // Escaping comes first, since it would otherwise spoil the `[0-9]+` that replaces `<N>`; the
    // angle brackets are not among the escaped characters, so the mark survives it. In the
    // replacement `$&` is the character found and the backslash before it is plain text.
    const std::string escaped = std::regex_replace(listed, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    // The optional prefix must end in a slash, so a name matches from the start of a path segment
    // only: "Keys/Key<N>" fits "Panel/Keys/Key7" but neither "MyKeys/Key7" nor "Keys/Key".
    return std::regex("(.+/)?" + std::regex_replace(escaped, std::regex("<N>"), "[0-9]+"));
}

// Walks the plan depth first. `path` is already the full path of `plan`, and each child adds a
// slash and its own name to it.
void AddPaths(const ObjectPlan& plan, const std::string& path, std::vector<std::string>& paths) {
    paths.push_back(path);
    for (const ObjectPlan& child : plan.children) AddPaths(child, path + '/' + child.name, paths);
}

/// Every object path of the scenes in a folder, or of the templates below it, each one named by its file.
std::vector<std::string> PlannedPaths(std::string_view folder, bool isScene) {
    std::vector<std::string> paths;
    for (const fs::path file : Assets::List(folder)) {
        // The folder may list files that are not scenes or templates; these and `layers.yaml` must
        // not reach the expansion below.
        if (file.extension() != ".yaml" || file.stem() == "layers") continue;
        if (isScene) {
            // A scene's own name is no part of a path, so the paths begin at its root objects. A
            // template's path begins with the stem of its file, as for "Bubble" from
            // `Bubble.yaml`.
            for (const ObjectPlan& root : ExpandScene(file).children) AddPaths(root, root.name, paths);
        } else {
            AddPaths(ExpandTemplate(file), file.stem(), paths);
        }
    }
    return paths;
}

bool AnyMatches(const std::vector<std::string>& paths, const std::regex& pattern) {
    return std::ranges::any_of(paths, [&](const std::string& path) { return std::regex_match(path, pattern); });
}

class DocsTest : public GameTest {};

TEST_F(DocsTest, EveryObjectThatScenariosUseIsListedAndEveryListedOneIsThere) {
    std::vector<std::string> listed;
    // The names stand in the first column. The row of titles comes along too, and adds nothing as
    // long as its first cell has no back-quoted text.
    for (const auto& row : TableRows("playtest.md", "## Objects"))
        std::ranges::copy(CodeSpans(row[0]), back_inserter(listed));

    StartEmptyLevel();
    // Icons named after their items are built when their grid is first shown.
    UIManager::Get<MenuPopupController>()->Show();
    // Tap throws when its target is not visible, so the popup is given time to come up before its
    // tabs are tapped.
    Player::Wait(1);
    for (const std::string_view tab : {"Shop/Button", "Challenge/Button"}) {
        Tap(tab);
        Player::Wait(1);
    }
    // A listed name may come from a template, from a scene or from an object made while the game
    // runs, so the three sources are pooled. Duplicates do no harm, as one match is enough.
    std::vector<std::string> known = PlannedPaths("templates", false);
    std::ranges::copy(PlannedPaths("scenes", true), back_inserter(known));
    for (const SceneObject* object : Scenes::AllObjects(Search::IncludeInactive)) known.push_back(object->Path());
    for (const std::string& name : listed) EXPECT_TRUE(AnyMatches(known, PathEnd(name))) << name << " is nowhere";

    const std::vector<std::string> levelPaths = PlannedPaths("levels", true);
    // A blank must follow the command, so "until-level" is passed over. The lazy capture leaves
    // trailing blanks to the ` *` after it: "tap Shop/Button  " gives "Shop/Button".
    const std::regex usage(R"(^(tap|until) +(.+?) *$)");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder() / "tests" / "scenarios")) {
        if (entry.path().extension() != ".play") continue;
        std::ifstream lines(entry.path());
        for (std::string line; std::getline(lines, line);) {
            std::smatch match;
            if (!std::regex_match(line, match, usage)) continue;
            const std::string used = match[2];
            // The two checks match in opposite directions. Here the scenario's path may be longer
            // than the listed name, so a listed "Button" covers "Shop/Button"; for a level's
            // objects the planned path may be the longer one.
            const bool isListed = std::ranges::any_of(
                listed, [&](const std::string& name) { return std::regex_match(used, PathEnd(name)); });
            const bool isLevelObject = AnyMatches(levelPaths, std::regex("(.+/)?" + used));
            EXPECT_TRUE(isListed || isLevelObject) << used << " of " << entry.path().filename() << " is not listed";
        }
    }
}

float TemplateScale(const std::string& file) {
    // Works for a template whose root sets `scale` as a single number, since stof has to find a
    // number at the start of the text.
    return std::stof(ExpandTemplate(file).settings.Find("scale")->AsText());
}

TEST_F(DocsTest, FiguresThatTheCodeDecidesAreThoseOfTheDocs) {
    StartEmptyLevel();
    // The hole's radius is half of the stroke that the doc describes.
    const float strokeWidth = 2 * LevelControlManager::Get<GameplayController>()->EraserHoleRadius();
    const Ref<Camera> camera = Camera::Main();
    // The pixels that one world unit covers on each axis, from two projected points of the plane z
    // = 0. The difference may be negative on an axis that runs the other way on the screen, hence
    // the absolute value.
    const Vec2 unit = glm::abs(camera->WorldToScreen(Vec3(1, 1, 0)) - camera->WorldToScreen(Vec3(0)));
    // Half the screen in pixels over the pixels of a unit: with about 33.8 pixels to a unit, 585 /
    // 33.8 is 17.3 and 270 / 33.8 is 8.0, the limits that the docs give.
    const Vec2 halfView = Screen::Size() / 2.0f / unit;  // at 540x1170, in the plane of the level
    // Each pattern has one capture, the figure to compare. A sentence with two figures therefore
    // takes two entries, each capturing one end and merely matching the other. The surprise
    // indices are raised by one because the docs number those levels one above the index.
    const struct {
        std::string doc;
        std::string pattern;
        float value;
    } figures[] = {
        {"scenes.md", R"(a single stroke is ([0-9.]+) wide)", strokeWidth},
        {"scenes.md", R"(wider than a\s+bubble \(([0-9.]+)\))", TemplateScale("templates/hazards/Bubble.yaml")},
        {"components/hazards.md", R"(`scale` is its width \(([0-9.]+) holds a ball)",
         TemplateScale("templates/hazards/Bubble.yaml")},
        {"scenes.md", R"(at least ([0-9.]+) seconds is waited)", TrackItem::kLeastStartDelay},
        {"playtest.md", R"(The two waits fail after ([0-9.]+) simulated seconds)",
         static_cast<float>(Player::kPatience)},
        {"playtest.md", R"(through these points, in world units, at ([0-9.]+) units a second)", Player::kDragSpeed},
        {"playtest.md", R"(at a speed from ([0-9.]+) to [0-9.]+ units a second)", playtest::kSlowestDraw},
        {"playtest.md", R"(at a speed from [0-9.]+ to ([0-9.]+) units a second)", playtest::kFastestDraw},
        {"playtest.md", R"(nothing was decided within ([0-9.]+) seconds of the last stroke)",
         static_cast<float>(playtest::kOutcomePatience)},
        {"playtest.md", R"(touches nothing in each level for ([0-9.]+) seconds)",
         static_cast<float>(playtest::kIdleSeconds)},
        {"scenes.md", R"(at 540×1170 the screen shows y = -17.3 to ([0-9.]+))", halfView.y},
        {"scenes.md", R"(at 540×1170 the screen shows y = -17.3 to 17.3 and x = -8 to ([0-9.]+))", halfView.x},
        {"components/level.md", R"(sees x from -8 to ([0-9.]+))", halfView.x},
        {"components/level.md", R"(and y from -17.3 to ([0-9.]+))", halfView.y},
        {"architecture.md", R"(Game time moves ([0-9.]+) s at most)", Time::kLongestGameFrame},
        {"architecture.md", R"(For each ([0-9.]+) s of game time)", Time::kPhysicsStep},
        {"components/physics.md", R"(Gravity is ([0-9.]+) downward)", Physics::kGravity},
        {"components/physics.md", R"(a step is ([0-9.]+) s in)", Time::kPhysicsStep},
        {"components/physics.md", R"(s in ([0-9]+) substeps)", Physics::kSubsteps},
        {"components/physics.md", R"(no body is faster than ([0-9.]+))", Physics::kMaxSpeed},
        {"components/level.md", R"(On levels ([0-9]+) to [0-9]+ a slurp)",
         WinAnimationController::kFirstSurpriseIndex + 1},
        {"components/level.md", R"(On levels [0-9]+ to ([0-9]+) a slurp)",
         WinAnimationController::kLastSurpriseIndex + 1},
    };
    // A figure that is off is recorded and the loop goes on, but a sentence that is not found
    // throws out of FigureIn and ends the test at that entry.
    for (const auto& figure : figures) {
        // The docs round to what a reader needs.
        EXPECT_NEAR(FigureIn(figure.doc, figure.pattern), figure.value, 0.05f) << figure.doc << ": " << figure.pattern;
    }
}

/// From the outer edge of the leftmost sphere of the ring to that of the rightmost.
float WidthOf(const SoftBody& ring) {
    // Starting from the opposite extremes lets the first point set both edges. `lowest()` is
    // needed because `min()` of a float is its smallest positive value.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Ref<SoftPoint>& point : *ring.SoftPoints()) {
        // Positions are centres, so the radius is added on both sides: points at x = -1 and x = 1
        // with radius 0.25 give a width of 2.5.
        left = std::min(left, point->position().x - point->Collider->Radius());
        right = std::max(right, point->position().x + point->Collider->Radius());
    }
    return right - left;
}

// Each is placed a little above where it should rest, in a hole of its own, and left to settle.
TEST_F(DocsTest, EachThingRestsAsHighAboveTheFloorAndIsAsWideAsTheLevelGuideSays) {
    // The height of the bottom of each hole: a hole 2.4 high is centred 1.2 above it. The guide's
    // heights are measured from here.
    constexpr float kFloor = -1;
    constexpr float kDrop = 0.15f;
    std::string level = R"(
Level: {template: templates/level/Level.yaml}
Sand: {template: templates/sand/Sand.yaml, position: [0, -2], scale: [18, 34]}
Buried: {template: templates/characters/Microbe.yaml, position: [6, -14]}
)";
    // Holes 2.4 wide stand 3.5 apart, which leaves 1.1 of sand between them. Four rows land at -6,
    // -2.5, 1 and 4.5; a fifth at 8 would reach x = 9.2, past the edge of the sand at 9, so a
    // longer table needs another layout.
    float x = -6;
    const auto table = TableRows("scenes.md", "**2. The cast.**");
    const auto rows = table | std::views::drop(1);
    for (const auto& row : rows) {
        // The columns are read by position: name, template in back quotes, width, height of the
        // centre above the floor. The name also becomes the object's name in the level, so no two
        // rows may share one.
        const std::string& thing = row[0];
        // Doubled braces come out as single ones for the YAML. A thing whose centre should rest
        // 0.5 above the floor starts at -1 + 0.5 + 0.15 = -0.35.
        level += fmt::format(
            "Hole_{0}: {{template: templates/sand/RectHole.yaml, position: [{1}, {2}], scale: [2.4, 2.4]}}\n"
            "{0}: {{template: {3}, position: [{1}, {4}]}}\n",
            thing, x, kFloor + 1.2f, CodeSpans(row[1]).front(), kFloor + std::stof(row[3]) + kDrop);
        x += 3.5f;
    }
    StartLevelFromText(level);
    Player::Wait(4);

    for (const auto& row : rows) {
        const std::string& thing = row[0];
        float centre = 0;
        float width = 0;
        // A soft character has no single collider to ask, so its width is measured across its ring
        // as it lies; anything else gives the diameter of its sphere or the width of its box.
        if (const Ref<BaseSoftCharacter> character = Scenes::FindObject(thing)->GetComponent<BaseSoftCharacter>()) {
            centre = character->SoftBody()->Position.y;
            width = WidthOf(*character->SoftBody());
        } else {
            const SceneObject& object = *Scenes::FindObject(thing);
            centre = object.GetTransform().Position().y;
            const Ref<SphereCollider> sphere = object.GetComponent<SphereCollider>();
            width = sphere ? 2 * sphere->Radius() : object.GetComponent<BoxCollider>()->Size().x;
        }
        EXPECT_NEAR(width, std::stof(row[2]), 0.02f) << thing;
        EXPECT_NEAR(centre - kFloor, std::stof(row[3]), 0.02f) << thing;
    }
}

// A row of grown characters, each in the hole that it cuts, with sand between them.
TEST_F(DocsTest, TheTableOfCharacterSizesIsWhatTheGameMakes) {
    // This table is turned on its side: a row holds one property and a column one size, so the
    // loops below run over columns and start at 1 to pass the titles.
    const auto rows = TableRows("components/characters.md", "# Soft characters");
    const auto row = [&](std::string_view title) {
        // A title must stand in the table exactly as it is asked for, because the result of the
        // search is used directly.
        return *std::ranges::find_if(rows, [&](const auto& cells) { return cells[0] == title; });
    };
    std::string level = R"(
Level: {template: templates/level/Level.yaml}
Sand: {template: templates/sand/Sand.yaml, position: [0, -2], scale: [18, 34]}
Buried: {template: templates/characters/Microbe.yaml, position: [8, -18]}
)";
    const std::vector<std::string> sizeRow = row("size");
    float x = -8;
    float y = 11;
    for (size_t column = 1; column < sizeRow.size(); ++column) {
        const float width = std::stof(row("width at rest")[column]);
        if (x + width > 8) {
            x = -8;
            y -= 9;
        }
        // The same template serves each column, with just the size of its `Riser` replaced. The
        // object is named after the text of the size cell, which the second loop uses to find it
        // again.
        level += fmt::format(
            "Size{0}: {{template: templates/characters/RedCell.yaml, position: [{1}, {2}], "
            "Riser: {{size: {0}}}}}\n",
            sizeRow[column], x + width / 2, y);
        x += width + 1;
    }
    StartLevelFromText(level);
    Player::Wait(3);

    const auto& registry = *LevelControlManager::Get<CharacterController>();
    for (size_t column = 1; column < sizeRow.size(); ++column) {
        const int size = std::stoi(sizeRow[column]);
        const BaseSoftCharacter& character =
            *Scenes::FindObject("Size" + sizeRow[column])->GetComponent<BaseSoftCharacter>();
        float mass = 0;
        // The mass is spread over the points of the ring, so the figure of the docs is their sum.
        for (const Ref<SoftPoint>& point : *character.SoftBody()->SoftPoints()) mass += point->Rigidbody->Mass();
        EXPECT_NEAR(WidthOf(*character.SoftBody()), std::stof(row("width at rest")[column]), 0.05f) << size;
        EXPECT_NEAR(2 * registry.GetHoleSize(size), std::stof(row("width of the hole that it cuts")[column]), 0.01f)
            << size;
        EXPECT_NEAR(mass, std::stof(row("mass")[column]), 0.01f) << size;
    }
}

/// The headers of the classes in `src/`, by name, with the base class that each names first.
std::map<std::string, std::pair<fs::path, std::string>> ClassHeaders() {
    std::map<std::string, std::pair<fs::path, std::string>> headers;
    // Stopping at `;` keeps forward declarations out, as they have no body. Namespaces before the
    // base are dropped: "class GameTest : public velora::KitTest {" gives GameTest and KitTest.
    const std::regex head(R"(\b(?:class|struct) (\w+)(?: final)?\s*(?::\s*public (?:\w+::)*(\w+))?[^;{]*\{)");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SourceFolder() / "src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream stream(entry.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it) {
            // The first header met for a name is kept. A class without a public base gets an empty
            // second name, which is never a key here and so ends a climb through the bases.
            headers.try_emplace((*it)[1], entry.path(), (*it)[2]);
        }
    }
    return headers;
}

// A component page gives a field's default as "`field` (value" or in the cell after the field's; the value is the
// number that the field's initialiser, in its class or a base class, holds.
TEST_F(DocsTest, TheDefaultsOfTheComponentPagesAreThoseOfTheirClasses) {
    const auto headers = ClassHeaders();
    const auto initialiser = [&](const std::vector<std::string>& classes, const std::string& field) {
        // Takes both forms of initialiser, and a leading underscore that the docs leave out:
        // `speed` is found in "speed = 2.5f" and in "_speed{2.5f}", but not in "maxspeed = 3".
        const std::regex pattern("(?:\\b|_)" + field + R"(\s*(?:=|\{)\s*(-?[0-9.]+)f?\b)");
        for (const std::string& name : classes) {
            // Climbs from the class to its bases until a name has no header, so a value set in the
            // derived class's header is found before one in the base's.
            for (auto header = headers.find(name); header != headers.end();
                 header = headers.find(header->second.second)) {
                std::ifstream stream(header->second.first);
                const std::string text{std::istreambuf_iterator<char>(stream), {}};
                std::smatch match;
                if (std::regex_search(text, match, pattern)) return std::optional(std::stof(match[1]));
            }
        }
        // Both returns must have the same type for the lambda's to be deduced, so the empty result
        // is spelt out.
        return std::optional<float>();
    };
    // The closing bracket is not asked for, so "`speed` (2.5 units a second)" still gives 2.5.
    const std::regex inParentheses(R"(`(\w+)` \((-?[0-9.]+))");
    const std::regex namesOnly(R"((`\w+`(, )?)+)");
    const std::regex number(R"(-?[0-9.]+)");
    int checked = 0;
    for (const fs::directory_entry& page : fs::directory_iterator(SourceFolder() / "docs" / "components")) {
        const std::string doc = "components/" + page.path().filename().string();
        std::vector<std::string> classes;  // of the row, or of the row above for a row that goes on with it
        // A bare "#" takes in the tables under any heading of the page. A page without a table
        // throws.
        for (const auto& cells : TableRows(doc, "#")) {
            // A row names its classes first, or after the object that holds them on a cell of its own.
            std::vector<std::string> named;
            for (size_t i = 0; i < std::min<size_t>(2, cells.size()); ++i) {
                // The second cell counts towards the classes only if it holds nothing but
                // back-quoted names; otherwise it is already a description.
                if (i == 1 && !std::regex_match(cells[1], namesOnly)) break;
                for (const std::string& name : CodeSpans(cells[i])) {
                    if (headers.contains(name)) named.push_back(name);
                }
            }
            // A first cell with text but no known class clears the list, so its figures are not
            // charged to the class above. An empty first cell with no class after it keeps the
            // list.
            if (!cells[0].empty() || !named.empty()) classes = named;
            if (classes.empty()) continue;
            for (size_t i = 0; i < cells.size(); ++i) {
                std::vector<std::pair<std::string, std::string>> figures;
                for (std::sregex_iterator it(cells[i].begin(), cells[i].end(), inParentheses), end; it != end; ++it) {
                    figures.emplace_back((*it)[1], (*it)[2]);
                }
                // The first cell is left out because it names the classes, and the last has no
                // neighbour to hold values.
                if (i > 0 && i + 1 < cells.size() && std::regex_match(cells[i], namesOnly)) {
                    const std::vector<std::string> fields = CodeSpans(cells[i]);
                    std::vector<std::string> values;
                    std::istringstream list(cells[i + 1]);
                    for (std::string value; std::getline(list, value, ',');) values.emplace_back(Strings::Trim(value));
                    const bool areNumbers = std::ranges::all_of(
                        values, [&](const std::string& value) { return std::regex_match(value, number); });
                    // Names and values are paired by place: "`a`, `b`" beside "1, 2" gives a = 1
                    // and b = 2. A neighbour such as "1, fast", or one with another count of
                    // values, is taken for prose and skipped.
                    for (size_t k = 0; areNumbers && values.size() == fields.size() && k < fields.size(); ++k) {
                        figures.emplace_back(fields[k], values[k]);
                    }
                }
                for (const auto& [field, value] : figures) {
                    ++checked;
                    const std::optional<float> inCode = initialiser(classes, field);
                    // Exact comparison holds here, as both numbers come from decimal text through
                    // stof: "2.50" in a page equals "2.5f" in a header.
                    EXPECT_TRUE(inCode && *inCode == std::stof(value))
                        << doc << ": `" << field << "` (" << value << ") of " << classes.front() << " is "
                        << (inCode ? fmt::format("{}", *inCode) : "set nowhere");
                }
            }
        }
    }
    // Tables reworded so that no pattern fits would leave the loop with nothing to compare, and
    // the test would pass without this count.
    EXPECT_GT(checked, 40);  // the pages were read
}

}  // namespace
}  // namespace gobble::game
