#include "services/FacebookHelper.h"

#include "engine/base/Log.h"
#include "platform/Json.h"
#include "platform/social/SocialAgent.h"
#include "services/LinkDialog.h"
#include "storage/DBHelper.h"

#include <algorithm>

using platform::SocialAgent;

namespace {

constexpr const char* LOGGED_KEY = "facebook-logged";

} // namespace

FacebookHelper* FacebookHelper::getInstance() {
    static FacebookHelper instance;
    return &instance;
}

FacebookHelper::FacebookHelper() : loggedPersist(DBHelper::getBool(LOGGED_KEY, false)) {}

bool FacebookHelper::login() {
    if (isLoggedIn()) {
        engine::log("FacebookHelper::login::already login in");
        return false;
    }
    SocialAgent::get().login([this](int code, const std::string& message) {
        engine::log("FacebookHelper::login::type is %d, msg is %s", code, message.c_str());
        if (code == SocialAgent::SUCCESS) {
            // In this order: the screens tell the first login from later ones by the flag.
            notifyLoginSuccessToListeners();
            setLoggedPersist(true);
        } else {
            notifyLoginFailedToListeners();
        }
    });
    return true;
}

bool FacebookHelper::isLoggedIn() const {
    return SocialAgent::get().isLoggedIn();
}

void FacebookHelper::setLoggedPersist(bool logged) {
    if (!loggedPersist) {
        loggedPersist = logged;
        DBHelper::saveBool(LOGGED_KEY, logged);
    }
}

std::string FacebookHelper::getUserId() const {
    if (!isLoggedIn()) {
        engine::log("FacebookHelper::getUserId::User haven't been logged in");
        return "";
    }
    std::string userId = SocialAgent::get().getUserId();
    engine::log("FacebookHelper::getUserID::%s", userId.c_str());
    return userId;
}

std::string FacebookHelper::getUserFullName() const {
    return SocialAgent::get().getUserFullName();
}

void FacebookHelper::shareSimpleTextLink(const std::string& link) {
    const platform::Parameters parameters{{"name", "Tamsel web site"},
                                          {"caption", "Challenge Your Brain!"},
                                          {"description", "Kovrelandine Game"},
                                          {"link", link}};
    openLinkDialog(parameters, [this](int /*code*/, const std::string& message) {
        engine::log("FacebookHelper::shareSimpleTextLink::%s", message.c_str());
        if (platform::valueOf(platform::json::readObject(message), "completionGesture") == "post") {
            notifyShareSuccessToListeners();
        } else {
            notifyShareFailedToListeners();
        }
    });
}

void FacebookHelper::addListener(FacebookListener* listener) {
    listeners.push_back(listener);
}

void FacebookHelper::removeListener(FacebookListener* listener, bool destroy) {
    const auto found = std::ranges::find(listeners, listener);
    if (found == listeners.end()) {
        return;
    }
    listeners.erase(found);
    if (destroy) {
        delete listener;
    }
}

void FacebookHelper::notify(void (FacebookListener::*outcome)()) {
    // NOLINTNEXTLINE(modernize-loop-convert): a listener may add or remove listeners.
    for (std::size_t index = 0; index < listeners.size(); ++index) {
        (listeners[index]->*outcome)();
    }
}
