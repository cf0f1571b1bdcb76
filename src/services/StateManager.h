#pragma once

#include "platform/games/GameServices.h"

#include <atomic>
#include <memory>

/// Owns the game services. Without them every operation does nothing, and so does each that needs a signed-in player.
class StateManager {
public:
    StateManager() = delete;

    /// Creates the services, unless they exist. The callbacks may be empty; they run on the services' thread.
    static void initServices(const gpg::AndroidPlatformConfiguration& config,
                             gpg::GameServices::AuthStarted onAuthActionStarted,
                             gpg::GameServices::AuthFinished onAuthActionFinished);
    /// Waits for the services to finish their work, and ends them and their thread.
    static void endServices();

    static void beginUserInitiatedSignIn();
    static void signOut();
    static void unlockAchievement(const char* id);
    static void submitHighScore(const char* id, unsigned long long score);
    static void showAchievements();
    static void showLeaderboards();
    /// Asks for a sign-in instead while the player is signed out.
    static void showLeaderboard(const char* id);

    static bool isAuthInProgress() { return sIsAuthInProgress; }
    static gpg::GameServices* getGameServices() { return sGameServices.get(); }

private:
    static bool isAuthorized() { return sGameServices && sGameServices->IsAuthorized(); }

    static std::atomic<bool> sIsAuthInProgress;
    static std::unique_ptr<gpg::GameServices> sGameServices;
};
