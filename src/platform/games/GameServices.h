#pragma once

#include "platform/games/AndroidSupport.h"
#include "platform/games/Status.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace gpg {

/// Called once, when the screen has been closed or could not be opened.
using ScreenCallback = std::function<void(UIStatus)>;

class AchievementManager {
public:
    virtual ~AchievementManager() = default;

    virtual void Unlock(const std::string& id) = 0;
    virtual void ShowAllUI(ScreenCallback callback) = 0;
};

class LeaderboardManager {
public:
    virtual ~LeaderboardManager() = default;

    virtual void SubmitScore(const std::string& id, std::uint64_t score) = 0;
    virtual void ShowAllUI(ScreenCallback callback) = 0;
    virtual void ShowUI(const std::string& id, ScreenCallback callback) = 0;
};

/// A provider of sign-in, achievements and leaderboards. It may be called from any thread, and calls back on its own.
class GameServices {
public:
    using AuthStarted = std::function<void(AuthOperation)>;
    using AuthFinished = std::function<void(AuthOperation, AuthStatus)>;

    /// Decides which provider the game gets.
    class Builder {
    public:
        Builder& SetOnAuthActionStarted(AuthStarted callback);
        Builder& SetOnAuthActionFinished(AuthFinished callback);
        std::unique_ptr<GameServices> Create(const AndroidPlatformConfiguration& configuration) const;

    private:
        AuthStarted onStarted;
        AuthFinished onFinished;
    };

    /// Finishes the work that was asked for; no callback runs afterwards.
    virtual ~GameServices() = default;

    virtual bool IsAuthorized() const = 0;
    virtual void StartAuthorizationUI() = 0;
    virtual void SignOut() = 0;
    virtual AchievementManager& Achievements() = 0;
    virtual LeaderboardManager& Leaderboards() = 0;
};

} // namespace gpg
