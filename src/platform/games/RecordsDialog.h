#pragma once

#include "platform/dialogs/Dialog.h"
#include "platform/games/PlayerRecords.h"

#include <optional>

namespace platform {

/// Shows which achievements are unlocked, below the scores of a leaderboard if one is named.
class RecordsDialog : public Dialog {
public:
    RecordsDialog(const PlayerRecords& records, const std::optional<std::string>& leaderboard);

private:
    struct AchievementsLayout;

    void addScores(const std::vector<PlayerRecords::Score>& scores);
    void addAchievements(const std::set<std::string>& unlocked, const AchievementsLayout& layout);
    void addStripe(float y, float height);
};

} // namespace platform
