#pragma once

#include "platform/games/GameServices.h"
#include "platform/games/PlayerRecords.h"
#include "platform/games/PlayerRequest.h"
#include "platform/games/WorkerThread.h"

#include <atomic>
#include <optional>

namespace platform {

/// Game services for one local player, kept in the data folder. Until the player signs out, a sign-in needs no dialog
/// and holds at once; after that it asks them. The file is read when the services are made, before the first frame;
/// saving it and the callbacks are left to a thread, so that no frame waits for the disk.
class OfflineGameServices : public gpg::GameServices {
public:
    static constexpr const char* RECORDS_FILE = "game-services.json";

    OfflineGameServices(AuthStarted onAuthStarted, AuthFinished onAuthFinished);
    ~OfflineGameServices() override { worker->finish(); }

    /// Where the buttons of the records screen send their presses. Main thread; empty leaves the screen without them.
    static void setRequestHandler(PlayerRequestHandler handler);

    bool IsAuthorized() const override { return signedIn; }
    void StartAuthorizationUI() override;
    void SignOut() override;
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

    // These run on the worker.
    void askToSignIn();
    void finishSignIn(bool accepted);
    /// Tells of an action that starts and ends at once.
    void report(gpg::AuthOperation operation, bool success) const;
    void finish(gpg::AuthOperation operation, bool success) const;
    void setSignedOut(bool signedOut);

    /// `edit` tells whether it has changed anything.
    void change(std::function<bool(PlayerRecords&)> edit);
    void show(const std::optional<std::string>& leaderboard, gpg::ScreenCallback callback);
    /// On the worker; `answer` is called once, when the screen has closed, and the request chosen on it is sent after.
    void openRecords(const std::optional<std::string>& leaderboard, std::function<void(gpg::UIStatus)> answer);

    const AuthStarted onAuthStarted;
    const AuthFinished onAuthFinished;
    std::atomic<bool> signedIn = false;
    OfflineAchievements achievements{*this};
    OfflineLeaderboards leaderboards{*this};

    // Once made, only the worker touches these three.
    RecordFile file{RECORDS_FILE};
    PlayerRecords records;
    bool asking = false;
    /// Whether a sign-in must ask the player.
    std::atomic<bool> playerSignedOut;
    /// Shared with an open screen, which may outlive the services.
    const std::shared_ptr<WorkerThread> worker = std::make_shared<WorkerThread>();
};

} // namespace platform
