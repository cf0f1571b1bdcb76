#pragma once

#include <string>

/// A fresh, empty writable folder for the engine, beside the real resources. It is deleted with this object.
class TemporaryDataFolder {
public:
    TemporaryDataFolder();
    TemporaryDataFolder(const TemporaryDataFolder&) = delete;
    TemporaryDataFolder& operator=(const TemporaryDataFolder&) = delete;
    ~TemporaryDataFolder();

    const std::string& getPath() const { return path; }
    std::string file(const std::string& name) const { return path + '/' + name; }

private:
    std::string path;
};
