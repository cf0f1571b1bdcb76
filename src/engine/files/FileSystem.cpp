/*
 * Looks resources up in the search folders and then in the root, and keeps the writable folder
 * ready for a file name to be appended.
 */
#include "engine/files/FileSystem.h"

#include <filesystem>

namespace engine {
namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

FileSystem& FileSystem::get() {
    static FileSystem instance;
    return instance;
}

void FileSystem::setWritablePath(std::string folder) {
    // An empty folder stays empty; with a slash it would name the root of the disk.
    if (!folder.empty() && !folder.ends_with('/')) {
        folder += '/';
    }
    writablePath = std::move(folder);
}

std::string FileSystem::findFile(const std::string& name) const {
    const std::filesystem::path root = resourceRoot;
    for (const std::string& folder : searchPaths) {
        // Joining an absolute `name` discards what stands before it, so it is tested as it is.
        if (const auto path = root / folder / name; isFile(path)) {
            return path;
        }
    }
    return isFile(root / name) ? (root / name).string() : "";
}

} // namespace engine
