#pragma once

#include "services/StateManager.h"

#include <string>

namespace com::vek::plugin {

/// The game's front to sign-in, achievements and leaderboards.
class PlayServicesUtil {
public:
    static void sigin() { StateManager::beginUserInitiatedSignIn(); }
    static void signOut() { StateManager::signOut(); }
    static void unlockAchievement(const std::string& id) { StateManager::unlockAchievement(id.c_str()); }
    static void submitHighScore(const std::string& id, unsigned long long score) {
        StateManager::submitHighScore(id.c_str(), score);
    }
    static void showAchievements() { StateManager::showAchievements(); }
    static void showLeaderboards() { StateManager::showLeaderboards(); }
    static void showLeaderboard(const std::string& id) { StateManager::showLeaderboard(id.c_str()); }
    static bool isAuthInProgress() { return StateManager::isAuthInProgress(); }
};

} // namespace com::vek::plugin
