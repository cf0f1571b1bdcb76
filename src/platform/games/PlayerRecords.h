#pragma once

#include "platform/RecordFile.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The local player's achievements and best scores, and whether the player has signed out.
class PlayerRecords {
public:
    static constexpr std::size_t SCORES_KEPT = 5;

    struct Score {
        std::uint64_t points = 0;
        /// Seconds since 1970.
        long long time = 0;
    };

    static PlayerRecords load(RecordFile& file);
    void save(const RecordFile& file) const;

    // Both tell whether anything has changed.
    bool unlock(const std::string& achievement) { return achievements.insert(achievement).second; }
    bool submit(const std::string& leaderboard, Score score);

    bool setSignedOut(bool signedOut) { return std::exchange(this->signedOut, signedOut) != signedOut; }

    const std::set<std::string>& getAchievements() const { return achievements; }
    /// The best first; of equal ones, the earlier.
    std::vector<Score> getScores(const std::string& leaderboard) const;
    /// Until the player signs out, a sign-in needs no answer of theirs.
    bool isSignedOut() const { return signedOut; }

private:
    std::set<std::string> achievements;
    std::map<std::string, std::vector<Score>> leaderboards;
    bool signedOut = false;
};

} // namespace platform
