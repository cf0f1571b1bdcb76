#pragma once

#include "platform/games/GameServices.h"
#include "platform/games/PlayerRecords.h"
#include "platform/games/WorkerThread.h"

#include <atomic>
#include <optional>

namespace platform {

/// Game services for one local player, kept in the data folder. A sign-in needs no dialog and holds at once; the
/// file and the callbacks are left to a thread, so that no frame waits for the disk.
class OfflineGameServices : public gpg::GameServices {
public:
    static constexpr const char* RECORDS_FILE = "game-services.json";

    OfflineGameServices(AuthStarted onAuthStarted, AuthFinished onAuthFinished);
    ~OfflineGameServices() override { worker->finish(); }

    bool IsAuthorized() const override { return signedIn; }
    void StartAuthorizationUI() override { authorize(gpg::AuthOperation::SignIn); }
    void SignOut() override { authorize(gpg::AuthOperation::SignOut); }
    gpg::AchievementManager& Achievements() override { return achievements; }
    gpg::LeaderboardManager& Leaderboards() override { return leaderboards; }

    /// Returns when all that was asked for has been saved, called back or handed to the main thread.
    void waitUntilIdle() { worker->waitUntilIdle(); }
    /// The records with every change that was asked for so far. Not for use in a callback.
    PlayerRecords getRecords();

private:
    struct OfflineAchievements : gpg::AchievementManager {
        explicit OfflineAchievements(OfflineGameServices& services) : services(services) {}
        void Unlock(const std::string& id) override;
        void ShowAllUI(gpg::ScreenCallback callback) override;

        OfflineGameServices& services;
    };

    struct OfflineLeaderboards : gpg::LeaderboardManager {
        explicit OfflineLeaderboards(OfflineGameServices& services) : services(services) {}
        void SubmitScore(const std::string& id, std::uint64_t score) override;
        void ShowAllUI(gpg::ScreenCallback callback) override;
        void ShowUI(const std::string& id, gpg::ScreenCallback callback) override;

        OfflineGameServices& services;
    };

    void authorize(gpg::AuthOperation operation);
    /// `edit` tells whether it has changed anything.
    void change(std::function<bool(PlayerRecords&)> edit);
    void show(const std::optional<std::string>& leaderboard, gpg::ScreenCallback callback);

    const AuthStarted onAuthStarted;
    const AuthFinished onAuthFinished;
    std::atomic<bool> signedIn = false;
    OfflineAchievements achievements{*this};
    OfflineLeaderboards leaderboards{*this};

    // Only the worker touches these two.
    RecordFile file{RECORDS_FILE};
    PlayerRecords records;
    /// Shared with an open screen, which may outlive the services.
    const std::shared_ptr<WorkerThread> worker = std::make_shared<WorkerThread>();
};

} // namespace platform
