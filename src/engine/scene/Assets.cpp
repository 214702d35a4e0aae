/*
 * Turns asset names into files and keeps one loaded object for each pair of type and name. The
 * header's Load asks Cached first; on a miss it holds a Loading guard while the type's loader
 * reads what Locate found, then passes the asset to Keep. The folder list, the stack of running
 * loads and the cache are shared by the whole process and have no lock.
 */
#include "engine/scene/Assets.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace gobble {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> folders;
std::vector<std::string> beingLoaded;
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;

std::optional<fs::path> Search(std::string_view name) {
    // Names can come from the remote configuration, so none may lead out of the folders.
    const fs::path relative = fs::path(name).lexically_normal();
    // Normalizing first brings a climb to the front: "art/../../x" becomes "../x" and is refused,
    // while "art/../x" becomes "x" and passes.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    for (const fs::path& folder : folders) {
        std::error_code ignored;
        if (fs::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

}  // namespace

std::string AssetFile::Read() const {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) Fail("cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void AssetFile::Fail(std::string_view cause) const {
    throw DataError(fmt::format("{}: {}", name, cause));
}

void Assets::AddFolder(fs::path folder) {
    folders.insert(folders.begin(), std::move(folder));
}

bool Assets::Exists(std::string_view name) {
    return Search(name).has_value();
}

AssetFile Assets::Locate(std::string_view name) {
    const auto path = Search(name);
    if (!path) throw DataError(fmt::format("the asset '{}' does not exist", name));
    return {std::string(name), *path};
}

std::vector<std::string> Assets::List(std::string_view folder) {
    std::set<std::string> names;
    for (const fs::path& root : folders) {
        std::error_code missingIsEmpty;
        // A root without this folder sets the error code and gives an empty walk. The set sorts
        // the names and merges one found below several roots.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingIsEmpty)) {
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
        }
    }
    return {names.begin(), names.end()};
}

// Drops only the cache's share: an asset still in use lives on, and the next Load reads the file
// again.
void Assets::ReleaseAll() {
    cache.clear();
}

Assets::Loading::Loading(std::string_view name) {
    // If a loads b and b loads a, the stack holds a and b when a comes up again. Throwing before
    // the push keeps the stack balanced, because the destructor does not run then.
    if (std::ranges::count(beingLoaded, name) > 0)
        throw DataError(fmt::format("the asset '{}' refers to itself", name));
    beingLoaded.emplace_back(name);
}

Assets::Loading::~Loading() {
    beingLoaded.pop_back();
}

std::shared_ptr<void> Assets::Cached(std::type_index type, std::string_view name) {
    const auto entry = cache.find({type, std::string(name)});
    return entry == cache.end() ? nullptr : entry->second;
}

void Assets::Keep(std::type_index type, std::string_view name, std::shared_ptr<void> asset) {
    cache[{type, std::string(name)}] = std::move(asset);
}

}  // namespace gobble
