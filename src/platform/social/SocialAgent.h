#pragma once

#include "platform/Parameters.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// A social network. It is used on the main thread, and runs every callback exactly once, in a later frame.
class SocialAgent {
public:
    using Callback = std::function<void(int code, const std::string& message)>;
    enum class RequestKind { Read = 0, Write = 1 };

    /// Every other code is a failure.
    static constexpr int SUCCESS = 0;

    /// The offline agent, unless another has been installed.
    static SocialAgent& get();
    static void install(std::unique_ptr<SocialAgent> agent);

    virtual ~SocialAgent() = default;

    virtual bool isLoggedIn() const = 0;
    virtual void login(Callback callback) = 0;
    /// The permissions are separated by commas.
    virtual void login(const std::string& permissions, Callback callback) = 0;
    virtual void logout() = 0;

    virtual std::string getUserId() const = 0;
    virtual std::string getUserFullName() const = 0;
    virtual std::string getUserBirthday() const = 0;
    virtual std::string getAccessToken() const = 0;

    /// The parameter "dialog" names the dialog.
    virtual bool canPresentDialog(const Parameters& parameters) const = 0;
    /// The message is a JSON object, whose "completionGesture" is "post" when the player has posted.
    virtual void openDialog(const Parameters& parameters, Callback callback) = 0;
    virtual void sendAppRequest(const Parameters& parameters, Callback callback) = 0;
    virtual void requestGraph(const std::string& path, RequestKind kind, const Parameters& parameters,
                              Callback callback) = 0;

    virtual void activateApp() = 0;
    virtual void logEvent(const std::string& name, double value) = 0;
    virtual void logEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void logEvent(const std::string& name, double value, const Parameters& parameters) = 0;
    virtual void logPurchase(double amount, const std::string& currency, const Parameters& parameters) = 0;
};

} // namespace platform
