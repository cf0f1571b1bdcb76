#pragma once

#include <string>
#include <vector>

namespace engine {

/// Knows where the resources are and where the program may write. The host sets both before anything runs.
class FileSystem {
public:
    static FileSystem& get();

    void setResourceRoot(std::string folder) { resourceRoot = std::move(folder); }
    /// Folders under the resource root that are searched in order, before the root itself.
    void setSearchPaths(std::vector<std::string> folders) { searchPaths = std::move(folders); }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths; }

    void setWritablePath(std::string folder);
    /// The writable folder with a trailing slash; empty when there is none.
    const std::string& getWritablePath() const { return writablePath; }

    /// The full path of a resource, or of an absolute `name` itself; empty when there is no such file.
    std::string findFile(const std::string& name) const;
    bool exists(const std::string& name) const { return !findFile(name).empty(); }

private:
    std::string resourceRoot;
    std::vector<std::string> searchPaths;
    std::string writablePath;
};

} // namespace engine
