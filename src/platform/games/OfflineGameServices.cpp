#include "platform/games/OfflineGameServices.h"

#include "engine/base/MainThread.h"
#include "platform/BuildSettings.h"
#include "platform/games/RecordsDialog.h"

namespace platform {

OfflineGameServices::OfflineGameServices(AuthStarted onAuthStarted, AuthFinished onAuthFinished)
    : onAuthStarted(std::move(onAuthStarted)), onAuthFinished(std::move(onAuthFinished)) {
    worker->post([this] { records = PlayerRecords::load(file); });
}

PlayerRecords OfflineGameServices::getRecords() {
    PlayerRecords copy;
    worker->post([&] { copy = records; });
    worker->waitUntilIdle();
    return copy;
}

void OfflineGameServices::authorize(gpg::AuthOperation operation) {
    const bool signingIn = operation == gpg::AuthOperation::SignIn;
    signedIn = signingIn;
    worker->post([this, operation, signingIn] {
        if (onAuthStarted) {
            onAuthStarted(operation);
        }
        if (onAuthFinished) {
            onAuthFinished(operation, signingIn ? gpg::AuthStatus::SignedIn : gpg::AuthStatus::NotSignedIn);
        }
    });
}

void OfflineGameServices::change(std::function<bool(PlayerRecords&)> edit) {
    if (signedIn) {
        worker->post([this, edit = std::move(edit)] {
            if (edit(records)) {
                records.save(file);
            }
        });
    }
}

void OfflineGameServices::show(const std::optional<std::string>& leaderboard, gpg::ScreenCallback callback) {
    const auto answer = [worker = worker, callback = std::move(callback)](gpg::UIStatus status) {
        worker->post([callback, status] { callback(status); });
    };
    if (!signedIn) {
        answer(gpg::UIStatus::NotSignedIn);
        return;
    }
    // By way of the worker, so that the screen shows what was submitted just before.
    worker->post([this, leaderboard, answer] {
        engine::MainThread::post([records = records, leaderboard, answer] {
            if (Dialog::isAnyOpen()) {
                answer(gpg::UIStatus::Busy);
            } else {
                engine::make<RecordsDialog>(records, leaderboard)->open([answer](Dialog::Outcome /*outcome*/) {
                    answer(gpg::UIStatus::Shown);
                });
            }
        });
    });
}

void OfflineGameServices::OfflineAchievements::Unlock(const std::string& id) {
    services.change([id](PlayerRecords& records) { return records.unlock(id); });
}

void OfflineGameServices::OfflineAchievements::ShowAllUI(gpg::ScreenCallback callback) {
    services.show(std::nullopt, std::move(callback));
}

void OfflineGameServices::OfflineLeaderboards::SubmitScore(const std::string& id, std::uint64_t score) {
    const PlayerRecords::Score entry{score, RecordFile::now()};
    services.change([id, entry](PlayerRecords& records) { return records.submit(id, entry); });
}

void OfflineGameServices::OfflineLeaderboards::ShowAllUI(gpg::ScreenCallback callback) {
    // The game has only the one.
    ShowUI(LEADERBOARD_ID, std::move(callback));
}

void OfflineGameServices::OfflineLeaderboards::ShowUI(const std::string& id, gpg::ScreenCallback callback) {
    services.show(id, std::move(callback));
}

} // namespace platform
