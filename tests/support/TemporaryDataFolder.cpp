#include "support/TemporaryDataFolder.h"

#include "engine/files/FileSystem.h"

#include <cstdlib>
#include <filesystem>

TemporaryDataFolder::TemporaryDataFolder() : path(std::filesystem::temp_directory_path() / "kovrelandine-XXXXXX") {
    // `mkdtemp` replaces the six X's in place, so `path` holds the real name afterwards.
    if (mkdtemp(path.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), path);
    }
    engine::FileSystem::get().setResourceRoot(RESOURCE_DIR);
    engine::FileSystem::get().setSearchPaths({"common"});
    engine::FileSystem::get().setWritablePath(path);
}

TemporaryDataFolder::~TemporaryDataFolder() {
    // With an error code, `remove_all` reports a failed deletion there instead of throwing a
    // filesystem error out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
