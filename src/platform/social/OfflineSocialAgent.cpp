/*
 * Plays the part of a social network with two record files and dialogs in place of a server.
 * Requests are wrapped in MainThread::post, so the agent's state is checked when the task runs,
 * not when the call is made. A login takes the stored account or asks for a name; dialogs and app
 * requests go through askToPost to publish, while a graph write goes to publish directly. Each
 * path ends in one callback with SUCCESS, CANCELLED or REFUSED.
 */
#include "platform/social/OfflineSocialAgent.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"
#include "platform/Json.h"
#include "platform/social/LoginDialog.h"
#include "platform/social/ShareDialog.h"

#include <algorithm>
#include <array>
#include <random>
#include <string_view>

using engine::MainThread;

namespace platform {
namespace {

// The player backed out; REFUSED means that the agent itself turned the request down.
constexpr int CANCELLED = 1;
constexpr int REFUSED = 2;

constexpr std::size_t MAX_POSTS = 100;
constexpr std::size_t MAX_ID_LENGTH = 20;
constexpr std::array<std::string_view, 7> DIALOGS{"shareLink",   "feedDialog",       "shareOpenGraph", "sharePhoto",
                                                  "messageLink", "messageOpenGraph", "messagePhoto"};

// Filters the stored accounts as they are loaded. The name is counted in UTF-32 units, so 24
// accented letters pass although they take more than 24 bytes. The test for an empty name has to
// come before std::ranges::min, which needs at least one element; the minimum then rejects control
// characters such as a line break.
bool isValidAccount(const Parameters& account) {
    const std::string id = valueOf(account, "id");
    const std::u32string name = engine::toUtf32(valueOf(account, "name"));
    return !id.empty() && id.size() <= MAX_ID_LENGTH && id.find_first_not_of("0123456789") == std::string::npos &&
           !name.empty() && name.size() <= LoginDialog::MAX_NAME_LENGTH && std::ranges::min(name) >= U' ';
}

void refuse(const SocialAgent::Callback& callback, const std::string& reason) {
    callback(REFUSED, json::write(Parameters{{"error", reason}}));
}

std::string dialogResult(const std::string& gesture) {
    return json::write(Parameters{{"completionGesture", gesture}});
}

} // namespace

OfflineSocialAgent::OfflineSocialAgent() {
    // Only the first valid record counts, and loggedIn stays false: a restored account alone is
    // not a login.
    if (const RecordFile::Records accounts = accountFile.load(isValidAccount); !accounts.empty()) {
        account = accounts.front();
    }
}

void OfflineSocialAgent::login(const std::string& permissions, Callback callback) {
    MainThread::post([this, permissions, callback = std::move(callback)] {
        if (!account.empty()) {
            finishLogin(permissions, callback);
        } else if (Dialog::isAnyOpen()) {
            refuse(callback, "Another dialog is open");
        } else {
            askForName(permissions, callback);
        }
    });
}

void OfflineSocialAgent::askForName(const std::string& permissions, const Callback& callback) {
    auto* dialog = engine::make<LoginDialog>();
    dialog->open([this, dialog, permissions, callback](Dialog::Outcome outcome) {
        // The name can still be edited while the dialog fades away.
        if (outcome == Dialog::Outcome::Cancelled || dialog->getName().empty()) {
            callback(CANCELLED, "The login was cancelled");
            return;
        }
        // The random number is an unsigned int, at most 4294967295 where that has 32 bits, so the
        // id is made of digits and short enough for isValidAccount to accept it at the next start.
        account = {{"id", std::to_string(std::random_device()())}, {"name", dialog->getName()}};
        accountFile.save({account});
        finishLogin(permissions, callback);
    });
}

void OfflineSocialAgent::finishLogin(const std::string& permissions, const Callback& callback) {
    loggedIn = true;
    // Replaces the permissions of an earlier login and does not add to them.
    grantedPermissions = permissions;
    callback(SUCCESS, "Logged in offline");
}

void OfflineSocialAgent::logout() {
    loggedIn = false;
    account.clear();
    // Saving an empty list keeps the account from coming back at the next start. The granted
    // permissions may stay, since requestGraph tests loggedIn first and the next login overwrites
    // them.
    accountFile.save({});
}

bool OfflineSocialAgent::canPresentDialog(const Parameters& parameters) const {
    return std::ranges::find(DIALOGS, valueOf(parameters, "dialog")) != DIALOGS.end();
}

void OfflineSocialAgent::openDialog(const Parameters& parameters, Callback callback) {
    MainThread::post([this, parameters, callback = std::move(callback)] {
        if (canPresentDialog(parameters)) {
            askToPost(parameters, callback);
        } else {
            refuse(callback, "There is no such dialog");
        }
    });
}

void OfflineSocialAgent::sendAppRequest(const Parameters& parameters, Callback callback) {
    MainThread::post([this, parameters, callback = std::move(callback)] { askToPost(parameters, callback); });
}

void OfflineSocialAgent::requestGraph(const std::string& path, RequestKind kind, const Parameters& parameters,
                                      Callback callback) {
    MainThread::post([this, path, kind, parameters, callback = std::move(callback)] {
        // The order decides: without a login nothing is answered, a write is taken for whatever
        // path, and of the reads only the permissions are known.
        if (!loggedIn) {
            refuse(callback, "The player is not logged in");
        } else if (kind == RequestKind::Write) {
            Parameters post = parameters;
            post["path"] = path;
            publish(std::move(post), callback);
        } else if (path == "/me/permissions") {
            callback(SUCCESS, json::write(Parameters{{"permissions", grantedPermissions}}));
        } else {
            refuse(callback, "That is not known offline");
        }
    });
}

void OfflineSocialAgent::askToPost(const Parameters& post, const Callback& callback) {
    if (Dialog::isAnyOpen()) {
        refuse(callback, "Another dialog is open");
        return;
    }
    // The lambda keeps its own copies of the post and the callback, because it runs after this
    // method has returned.
    engine::make<ShareDialog>(post)->open([this, post, callback](Dialog::Outcome outcome) {
        if (outcome == Dialog::Outcome::Accepted) {
            publish(post, callback);
        } else {
            callback(CANCELLED, dialogResult("cancel"));
        }
    });
}

void OfflineSocialAgent::publish(Parameters post, const Callback& callback) {
    RecordFile::Records posts = postsFile.load([](const Parameters& record) { return record.contains("time"); });
    if (posts.size() >= MAX_POSTS) {
        // Keeps the newest 99, so that the new post makes 100: of 100 records one is dropped, of
        // 105 the first six. The oldest are in front because posts are appended.
        posts.erase(posts.begin(), posts.end() - (MAX_POSTS - 1));
    }
    post["time"] = std::to_string(RecordFile::now());
    posts.push_back(std::move(post));
    if (postsFile.save(posts)) {
        callback(SUCCESS, dialogResult("post"));
    } else {
        refuse(callback, "The post could not be saved");
    }
}

void OfflineSocialAgent::logEvent(const std::string& name, double value, const Parameters& parameters) {
    // The format keeps six significant digits: 4.99 is logged as it is, 1234567 as 1.23457e+06.
    engine::log("OfflineSocialAgent: %s %g %s", name.c_str(), value, json::write(parameters).c_str());
}

void OfflineSocialAgent::logPurchase(double amount, const std::string& currency, const Parameters& parameters) {
    logEvent("purchase in " + currency, amount, parameters);
}

} // namespace platform
