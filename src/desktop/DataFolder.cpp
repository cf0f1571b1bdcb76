#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

/// Permissions do not tell the whole story, least of all for root, so this tries a file that never gets a name.
bool canCreateFilesIn(const std::string& folder) {
    const int file = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) {
        ::close(file);
        return true;
    }
    // Not every file system has such files, and on a full disk the game can still be played.
    return (errno == EOPNOTSUPP || errno == ENOSPC || errno == EDQUOT) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

} // namespace

DataFolder::DataFolder(const std::string& path) : path(std::filesystem::absolute(path)) {
    std::error_code error;
    std::filesystem::create_directories(this->path, error);
    if (error || !canCreateFilesIn(this->path)) {
        throw std::system_error(error ? error.value() : errno, std::generic_category(),
                                "cannot write to the data folder " + path);
    }
    // The lock is on the folder itself: it needs no file, and goes with the process however that ends.
    descriptor = ::open(this->path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        throw std::runtime_error("the game is already running on the data folder " + path);
    }
}

DataFolder::~DataFolder() {
    ::close(descriptor);
}
