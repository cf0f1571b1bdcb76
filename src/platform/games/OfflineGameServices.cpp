/*
 * Serves sign-in, achievements and leaderboards from a local record file, with the work split over
 * two threads. Public calls check or set atomic flags and post tasks to the worker, which changes
 * the records, saves them and runs the callbacks. Dialogs are opened by tasks posted to the main
 * thread, and their answers are posted back to the worker. Tasks run in the order of posting,
 * which is what keeps submitted scores, sign-outs and screens in step.
 */
#include "platform/games/OfflineGameServices.h"

#include "engine/base/MainThread.h"
#include "platform/BuildSettings.h"
#include "platform/games/RecordsDialog.h"
#include "platform/games/SignInDialog.h"

namespace platform {
namespace {

// A function-local static, shared by all services and made on first use. No lock guards it, so it
// must be set on the main thread, where the records screen reads it.
PlayerRequestHandler& requestHandler() {
    static PlayerRequestHandler handler;
    return handler;
}

} // namespace

void OfflineGameServices::setRequestHandler(PlayerRequestHandler handler) {
    requestHandler() = std::move(handler);
}

// Members are made in the order of their declaration, not of this list: `file`, then `records`
// read from it, then `playerSignedOut` taken from them. The worker comes last, so no task can meet
// a half-made member.
OfflineGameServices::OfflineGameServices(AuthStarted onAuthStarted, AuthFinished onAuthFinished)
    : onAuthStarted(std::move(onAuthStarted)), onAuthFinished(std::move(onAuthFinished)),
      records(PlayerRecords::load(file)), playerSignedOut(records.isSignedOut()) {}

PlayerRecords OfflineGameServices::getRecords() {
    PlayerRecords copy;
    // Capturing the local by reference works because the wait below keeps this frame alive until
    // the task has run. Called on the worker itself, the wait would never end, as the running task
    // still counts as queued.
    worker->post([&] { copy = records; });
    worker->waitUntilIdle();
    return copy;
}

void OfflineGameServices::StartAuthorizationUI() {
    if (!playerSignedOut) {
        // Set on the caller's thread, so that a score submitted right after this call is accepted
        // without waiting for the worker.
        signedIn = true;
        worker->post([this] { report(gpg::AuthOperation::SignIn, true); });
    } else {
        worker->post([this] {
            // A further request while the question is open is dropped without a callback;
            // `finishSignIn` clears the flag.
            if (!asking) {
                askToSignIn();
            }
        });
    }
}

void OfflineGameServices::SignOut() {
    // Both flags change before the task runs: changes asked for from now on are dropped, while
    // those already posted are still saved.
    signedIn = false;
    playerSignedOut = true;
    worker->post([this] {
        setSignedOut(true);
        report(gpg::AuthOperation::SignOut, false);
    });
}

void OfflineGameServices::askToSignIn() {
    asking = true;
    // The start is told before the player answers, so the answer goes through `finish` and not
    // `report`, which would tell it twice.
    if (onAuthStarted) {
        onAuthStarted(gpg::AuthOperation::SignIn);
    }
    // The services are touched only by way of the worker, which takes no task once they are gone.
    engine::MainThread::post([this, worker = worker] {
        const auto answer = [this, worker](bool accepted) {
            worker->post([this, accepted] { finishSignIn(accepted); });
        };
        // Two dialogs are not stacked: with another one open, the sign-in ends as if the player
        // had declined.
        if (Dialog::isAnyOpen()) {
            answer(false);
        } else {
            engine::make<SignInDialog>()->open(
                [answer](Dialog::Outcome outcome) { answer(outcome == Dialog::Outcome::Accepted); });
        }
    });
}

void OfflineGameServices::finishSignIn(bool accepted) {
    asking = false;
    // A refusal leaves both flags and the file as they were, so the next attempt asks again.
    if (accepted) {
        playerSignedOut = false;
        signedIn = true;
        setSignedOut(false);
    }
    finish(gpg::AuthOperation::SignIn, accepted);
}

void OfflineGameServices::report(gpg::AuthOperation operation, bool success) const {
    if (onAuthStarted) {
        onAuthStarted(operation);
    }
    finish(operation, success);
}

// `success` means signed in afterwards, not that the operation worked: a sign-out passes false and
// is told as NotSignedIn.
void OfflineGameServices::finish(gpg::AuthOperation operation, bool success) const {
    if (onAuthFinished) {
        onAuthFinished(operation, success ? gpg::AuthStatus::SignedIn : gpg::AuthStatus::NotSignedIn);
    }
}

void OfflineGameServices::setSignedOut(bool signedOut) {
    if (records.setSignedOut(signedOut)) {
        records.save(file);
    }
}

void OfflineGameServices::change(std::function<bool(PlayerRecords&)> edit) {
    // Tested when the change is asked for, not when the task runs, so a score submitted just
    // before a sign-out still counts.
    if (signedIn) {
        worker->post([this, edit = std::move(edit)] {
            if (edit(records)) {
                records.save(file);
            }
        });
    }
}

void OfflineGameServices::show(const std::optional<std::string>& leaderboard, gpg::ScreenCallback callback) {
    // The answer shares ownership of the worker, since a screen may give it after the services are
    // gone; `post` then drops it.
    auto answer = [worker = worker, callback = std::move(callback)](gpg::UIStatus status) {
        worker->post([callback, status] { callback(status); });
    };
    if (!signedIn) {
        answer(gpg::UIStatus::NotSignedIn);
        return;
    }
    // By way of the worker, so that the screen shows what was submitted just before.
    worker->post([this, leaderboard, answer = std::move(answer)] { openRecords(leaderboard, answer); });
}

void OfflineGameServices::openRecords(const std::optional<std::string>& leaderboard,
                                      std::function<void(gpg::UIStatus)> answer) {
    // The main thread gets copies of the records and the sign-in state, because the worker may
    // change its own while the screen is open.
    engine::MainThread::post([this, worker = worker, records = records, shownSignedIn = signedIn.load(), leaderboard,
                              answer = std::move(answer)] {
        if (Dialog::isAnyOpen()) {
            answer(gpg::UIStatus::Busy);
            return;
        }
        const bool withRequests = requestHandler() != nullptr;
        auto* dialog = engine::make<RecordsDialog>(records, leaderboard, shownSignedIn, withRequests);
        dialog->open([this, worker, dialog, leaderboard, answer](Dialog::Outcome /*outcome*/) {
            // Posted before the handler runs, so this callback comes ahead of any task that the
            // handler posts to the worker.
            answer(gpg::UIStatus::Shown);
            const std::optional<PlayerRequest> request = dialog->getRequest();
            if (!request || !requestHandler()) {
                return;
            }
            requestHandler()(*request);
            // The same screen goes on, signed out, and offers to sign in again.
            if (*request == PlayerRequest::SignOut) {
                // Going through the worker puts this behind the tasks of a `SignOut` made by the
                // handler, so the new screen gets the updated records. If the handler did not sign
                // out, nothing reopens. The answer is empty because the caller's callback has had
                // its one call.
                worker->post([this, leaderboard] {
                    if (!signedIn) {
                        openRecords(leaderboard, [](gpg::UIStatus /*status*/) {});
                    }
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
    // The time is taken at submission, so a busy worker does not shift it.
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
