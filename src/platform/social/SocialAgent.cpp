/*
 * Keeps the one agent in use, and creates the offline one on the first get() if none is installed.
 */
#include "platform/social/SocialAgent.h"

#include "platform/social/OfflineSocialAgent.h"

namespace platform {
namespace {

std::unique_ptr<SocialAgent>& installed() {
    static std::unique_ptr<SocialAgent> agent;
    return agent;
}

} // namespace

SocialAgent& SocialAgent::get() {
    if (!installed()) {
        install(std::make_unique<OfflineSocialAgent>());
    }
    return *installed();
}

void SocialAgent::install(std::unique_ptr<SocialAgent> agent) {
    // Destroys the previous agent, so references to it end here.
    installed() = std::move(agent);
}

} // namespace platform
