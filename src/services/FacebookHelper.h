#pragma once

#include "services/FacebookListener.h"

#include <string>
#include <vector>

/// The game's front to the social network: it builds the requests, and tells the listeners how they ended.
class FacebookHelper {
public:
    static FacebookHelper* getInstance();

    /// False, with no word to the listeners, when the player is logged in already.
    bool login();
    bool isLoggedIn() const;
    /// Whether a login has ever succeeded here. The listeners of the very first one still read false.
    bool isLoggedPersist() const { return loggedPersist; }
    /// Once true, it stays so.
    void setLoggedPersist(bool logged);
    /// Empty while the player is not logged in.
    std::string getUserId() const;
    std::string getUserFullName() const;
    void shareSimpleTextLink(const std::string& link);

    void addListener(FacebookListener* listener);
    /// Removes the listener's first entry and, with `destroy`, deletes it. An unknown listener is left alone.
    void removeListener(FacebookListener* listener, bool destroy);
    void notifyLoginSuccessToListeners() { notify(&FacebookListener::onLoginSuccess); }
    void notifyShareSuccessToListeners() { notify(&FacebookListener::onSharingSuccess); }
    void notifyLoginFailedToListeners() { notify(&FacebookListener::onLoginFailed); }
    void notifyShareFailedToListeners() { notify(&FacebookListener::onSharingFailed); }

    // The rest of what the network offers, with sample content; no screen uses it. Results are only logged, but for
    // those of `loginWithPermissions`. See FacebookHelperSamples.cpp.

    void loginWithPermissions();
    void logout();
    std::string getUserBirthday() const;
    std::string getToken() const;
    void getPermissions();
    void requestAPI();
    void publishInstall();
    void logEvent();
    void logPurchase();
    void shareOpenGraph();
    void messageOpenGraph();
    void messageLink();
    void sharePhoto();
    void messagePhoto();
    void shareSimpleLink(const std::string& link);
    void shareSimplePictureLink(const std::string& link);
    void shareSimpleMediaLink(const std::string& link);
    void shareSimpleInvitesRequest(const std::string& message, const std::string& title);
    void shareSimpleTie();
    void shareSimpleSLOF();
    void shareSimpleSRE();
    void shareSimpleTBG();
    /// Saves the running scene in the writable folder and returns the file's path; empty when that fails.
    std::string screenshot(const std::string& fileName);

private:
    FacebookHelper();

    void notify(void (FacebookListener::*outcome)());

    std::vector<FacebookListener*> listeners;
    bool loggedPersist;
};
