#include "engine/platform/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace gobble {
namespace {

constexpr std::size_t kChunkSize = 16 * 1024;
// A file being replaced is first written beside it, under its name, this mark and six unique letters.
constexpr std::string_view kDraftMark = ".draft-";

/// Closes a file descriptor at the end of its scope.
class Descriptor {
public:
    explicit Descriptor(int value) : value(value) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (value >= 0) close(value);
    }

    const int value;
};

[[noreturn]] void Fail(int error, const std::string& action, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), "Cannot " + action + " " + path.string());
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string Files::Read(const std::filesystem::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.value < 0) Fail(errno, "read", path);

    std::string bytes;
    std::array<char, kChunkSize> chunk;
    while (const ssize_t count = read(file.value, chunk.data(), chunk.size())) {
        if (count < 0 && errno != EINTR) Fail(errno, "read", path);
        if (count > 0) bytes.append(chunk.data(), count);
    }
    return bytes;
}

void Files::Replace(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code folderError;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError) Fail(folderError.value(), "write", path);

    std::string draftPath = path.string() + std::string(kDraftMark) + "XXXXXX";
    const Descriptor draft(mkostemp(draftPath.data(), O_CLOEXEC));
    if (draft.value < 0) Fail(errno, "write", path);

    // Without the sync, a power cut could leave the new name on a file whose bytes never reached the disk.
    if (!WriteAll(draft.value, bytes) || fsync(draft.value) != 0 || rename(draftPath.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(draftPath.c_str());
        Fail(error, "write", path);
    }
}

void Files::Delete(const std::filesystem::path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) Fail(errno, "delete", path);
}

int Files::SweepDrafts(const std::filesystem::path& folder) {
    constexpr size_t kUniquePart = 6;  // the letters mkostemp puts in place of the six X
    int swept = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const size_t mark = name.rfind(kDraftMark);
        if (mark == std::string::npos || mark == 0 || name.size() != mark + kDraftMark.size() + kUniquePart) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && unlink(entry->path().c_str()) == 0) ++swept;
    }
    return swept;
}

}  // namespace gobble
