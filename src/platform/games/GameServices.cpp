/*
 * Collects the two sign-in callbacks and hands them to the provider it builds, which is the
 * offline one whatever the configuration holds.
 */
#include "platform/games/GameServices.h"

#include "platform/games/OfflineGameServices.h"

namespace gpg {

GameServices::Builder& GameServices::Builder::SetOnAuthActionStarted(AuthStarted callback) {
    onStarted = std::move(callback);
    return *this;
}

GameServices::Builder& GameServices::Builder::SetOnAuthActionFinished(AuthFinished callback) {
    onFinished = std::move(callback);
    return *this;
}

std::unique_ptr<GameServices>
GameServices::Builder::Create(const AndroidPlatformConfiguration& /*configuration*/) const {
    // The callbacks are copied, not moved, so a builder can create more than one provider.
    return std::make_unique<platform::OfflineGameServices>(onStarted, onFinished);
}

} // namespace gpg
