#pragma once

#include <string>

/// The folder of the player's progress, held so that no second copy of the game writes to it.
class DataFolder {
public:
    /// Makes the folder if need be. Throws `std::runtime_error` when it cannot be written or is in use.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// Absolute.
    const std::string& getPath() const { return path; }

private:
    std::string path;
    int descriptor = -1;
};
