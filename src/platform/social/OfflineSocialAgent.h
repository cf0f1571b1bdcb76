#pragma once

#include "platform/RecordFile.h"
#include "platform/social/SocialAgent.h"

namespace platform {

/// A social network of one, kept in the data folder. A login lasts until the program ends; the account lasts until a
/// logout, and while there is one a login needs no dialog. A request for a dialog fails while another one is open.
class OfflineSocialAgent : public SocialAgent {
public:
    static constexpr const char* ACCOUNT_FILE = "social-account.json";
    static constexpr const char* POSTS_FILE = "social-posts.json";

    OfflineSocialAgent();

    bool isLoggedIn() const override { return loggedIn; }
    void login(Callback callback) override { login("", std::move(callback)); }
    void login(const std::string& permissions, Callback callback) override;
    void logout() override;

    std::string getUserId() const override { return valueOf(account, "id"); }
    std::string getUserFullName() const override { return valueOf(account, "name"); }
    /// The login does not ask for it.
    std::string getUserBirthday() const override { return ""; }
    std::string getAccessToken() const override { return loggedIn ? "offline" : ""; }

    bool canPresentDialog(const Parameters& parameters) const override;
    void openDialog(const Parameters& parameters, Callback callback) override;
    void sendAppRequest(const Parameters& parameters, Callback callback) override;
    void requestGraph(const std::string& path, RequestKind kind, const Parameters& parameters,
                      Callback callback) override;

    void activateApp() override { logEvent("app activated", Parameters()); }
    void logEvent(const std::string& name, double value) override { logEvent(name, value, {}); }
    void logEvent(const std::string& name, const Parameters& parameters) override { logEvent(name, 0, parameters); }
    void logEvent(const std::string& name, double value, const Parameters& parameters) override;
    void logPurchase(double amount, const std::string& currency, const Parameters& parameters) override;

private:
    void askForName(const std::string& permissions, const Callback& callback);
    void finishLogin(const std::string& permissions, const Callback& callback);
    void askToPost(const Parameters& post, const Callback& callback);
    void publish(Parameters post, const Callback& callback);

    RecordFile accountFile{ACCOUNT_FILE};
    RecordFile postsFile{POSTS_FILE};
    /// Empty when there is none.
    Parameters account;
    std::string grantedPermissions;
    bool loggedIn = false;
};

} // namespace platform
