#pragma once

#include <vector>

struct StoredCheckpoint {
    int index;
    int scores;
    int stars;

    bool operator==(const StoredCheckpoint&) const = default;
};

// The checkpoint table in the data folder, reached without the game's own code.
std::vector<StoredCheckpoint> readStoredCheckpoints();
void writeStoredCheckpoints(const std::vector<StoredCheckpoint>& checkpoints);
