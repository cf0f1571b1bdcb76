#pragma once

#include "platform/dialogs/Dialog.h"
#include "platform/games/PlayerRecords.h"
#include "platform/games/PlayerRequest.h"

#include <optional>

namespace platform {

/// Shows which achievements are unlocked, or the scores of a leaderboard and how many achievements are. Its buttons
/// ask for the other screen and for signing out, or, once signed out, for signing in again; pressing one closes it.
class RecordsDialog : public Dialog {
public:
    RecordsDialog(const PlayerRecords& records, const std::optional<std::string>& leaderboard, bool signedIn,
                  bool withRequests);

    /// What the player has asked for by a button, if anything.
    std::optional<PlayerRequest> getRequest() const { return request; }
    /// The button of the request, or null.
    engine::MenuItem* getRequestButton(PlayerRequest which) const;

private:
    void addScores(const std::vector<PlayerRecords::Score>& scores);
    void addAchievementList(const std::set<std::string>& unlocked);
    void addAchievementStars(const std::set<std::string>& unlocked);
    void addAchievementCount(const std::set<std::string>& unlocked, float y);
    void addStar(bool earned, float size, engine::Vec2 position, engine::Vec2 anchorPoint = engine::anchor::CENTER);
    void addRequests(bool signedIn, bool onLeaderboard);
    void addRequest(PlayerRequest which, const std::string& picture, const std::string& caption, float x);
    void addStripe(float y, float height);

    std::optional<PlayerRequest> request;
    std::vector<std::pair<PlayerRequest, engine::MenuItem*>> requestButtons;
};

} // namespace platform
