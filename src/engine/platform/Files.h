#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace gobble {

/// Whole-file reading and writing. Failures throw `std::system_error`, whose message names the file and the cause.
class Files {
public:
    /// Never throws.
    static bool Exists(const std::filesystem::path& path);
    static std::string Read(const std::filesystem::path& path);
    /// Creates missing folders. Whatever goes wrong, even a crash, the file is wholly old or wholly new.
    static void Replace(const std::filesystem::path& path, std::string_view bytes);
    /// A file that is not there is no failure.
    static void Delete(const std::filesystem::path& path);
    /// Removes, below `folder`, the drafts that a `Replace` cut short by a kill or a power cut left behind, and returns
    /// how many. Only for a start-up, before anything writes. Never throws.
    static int SweepDrafts(const std::filesystem::path& folder);
};

}  // namespace gobble
