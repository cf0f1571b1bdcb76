#include "desktop/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

/// Permissions do not tell the whole story, least of all for root, so this tries it out.
bool canCreateFilesIn(const std::string& folder) {
    std::string probe = folder + "/probe-XXXXXX";
    const int file = ::mkstemp(probe.data());
    if (file < 0) {
        // On a full disk the game can still be played.
        return errno == ENOSPC || errno == EDQUOT;
    }
    ::unlink(probe.c_str());
    ::close(file);
    return true;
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
