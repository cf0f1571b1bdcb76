/*
 * Reads whole files, replaces them by way of a synced draft, and moves unusable ones to a free
 * name. Failures come back as false or nothing; replacing and moving also log them as errors.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Far above any file of a game; keeps a runaway file from exhausting the memory.
constexpr std::uintmax_t MAX_FILE_SIZE = 256U << 20U;
constexpr mode_t FILE_MODE = 0666;

// One call may take only part of the bytes, so the rest is offered again until none is left. A
// call interrupted by a signal is repeated.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view bytes) {
    // Whatever a crash left under this name is worthless, and must not be written through if it is a link.
    std::remove(path.c_str());
    // O_EXCL makes this fail if the name has been taken again since the removal, even by a link.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, FILE_MODE);
    if (file < 0) {
        return false;
    }
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // The close comes first in the condition, so that the file is closed even when writing failed.
    // An error from closing counts as a failed write.
    return ::close(file) == 0 && written;
}

/// A rename is only on the disk once its folder is.
void syncFolderOf(const std::string& path) {
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > MAX_FILE_SIZE) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that has shrunk since it was measured fails here instead of giving a tail of zeros.
    // An empty file gives an empty string, which is not the same as nothing.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    // The draft lies in the same folder, because a rename can replace a file in one step only
    // within one file system.
    const std::string draft = path + ".new";
    if (!writeAndSync(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        logError("cannot save %s: %s", path.c_str(), std::strerror(errno));
        std::remove(draft.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

std::optional<std::string> setDamagedFileAside(const std::string& path) {
    std::error_code error;
    std::string kept = path + ".damaged";
    // A rename would replace an existing file, so a free name is sought first. The status of the
    // link itself is asked, so a link that leads nowhere also counts as taken.
    for (int number = 2; fs::exists(fs::symlink_status(kept, error)); ++number) {
        kept = path + ".damaged-" + std::to_string(number);
    }
    fs::rename(path, kept, error);
    if (error) {
        logError("%s is damaged and cannot be moved aside: %s", path.c_str(), error.message().c_str());
        return std::nullopt;
    }
    logError("%s is damaged; it is kept as %s and a new one is started", path.c_str(), kept.c_str());
    return kept;
}

} // namespace engine
