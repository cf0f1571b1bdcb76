#include "services/StateManager.h"

#include "services/ServicesLog.h"

namespace {

gpg::ScreenCallback logResultOf(const char* screen) {
    return [screen](gpg::UIStatus status) {
        logServices("%s Result: %s.", screen, gpg::IsSuccess(status) ? "success" : "failure");
    };
}

} // namespace

std::atomic<bool> StateManager::sIsAuthInProgress = false;
std::unique_ptr<gpg::GameServices> StateManager::sGameServices;

void StateManager::initServices(const gpg::AndroidPlatformConfiguration& config,
                                gpg::GameServices::AuthStarted onAuthActionStarted,
                                gpg::GameServices::AuthFinished onAuthActionFinished) {
    logServices("Initializing Services");
    if (!sGameServices) {
        logServices("Uninitialized services, so creating");
        gpg::GameServices::Builder builder;
        builder.SetOnAuthActionStarted([callback = std::move(onAuthActionStarted)](gpg::AuthOperation operation) {
            sIsAuthInProgress = true;
            if (callback) {
                callback(operation);
            }
        });
        builder.SetOnAuthActionFinished(
            [callback = std::move(onAuthActionFinished)](gpg::AuthOperation operation, gpg::AuthStatus status) {
                logServices("Sign in finished with a result of %d", static_cast<int>(status));
                sIsAuthInProgress = false;
                if (callback) {
                    callback(operation, status);
                }
            });
        sGameServices = builder.Create(config);
    }
    logServices("Created");
}

void StateManager::endServices() {
    sGameServices.reset();
}

void StateManager::beginUserInitiatedSignIn() {
    if (sGameServices && !sGameServices->IsAuthorized()) {
        logServices("StartAuthorizationUI");
        sGameServices->StartAuthorizationUI();
    }
}

void StateManager::signOut() {
    if (isAuthorized()) {
        logServices("SignOut");
        sGameServices->SignOut();
    }
}

void StateManager::unlockAchievement(const char* id) {
    if (isAuthorized()) {
        logServices("Achievement unlocked");
        sGameServices->Achievements().Unlock(id);
    }
}

void StateManager::submitHighScore(const char* id, unsigned long long score) {
    if (isAuthorized()) {
        logServices("High score submitted");
        sGameServices->Leaderboards().SubmitScore(id, score);
    }
}

void StateManager::showAchievements() {
    if (isAuthorized()) {
        logServices("Show achievements");
        sGameServices->Achievements().ShowAllUI(logResultOf("Achievements"));
    }
}

void StateManager::showLeaderboards() {
    if (isAuthorized()) {
        logServices("Show leaderboards");
        sGameServices->Leaderboards().ShowAllUI(logResultOf("Leaderboards"));
    }
}

void StateManager::showLeaderboard(const char* id) {
    if (isAuthorized()) {
        logServices("Show leaderboard: %s", id);
        sGameServices->Leaderboards().ShowUI(id, logResultOf("Leaderboard"));
    } else {
        beginUserInitiatedSignIn();
    }
}
