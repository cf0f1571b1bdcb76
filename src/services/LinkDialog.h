#pragma once

#include "platform/social/SocialAgent.h"

/// Opens the social network's dialog for sharing a link, or its plainer feed dialog where that cannot be presented.
inline void openLinkDialog(platform::Parameters parameters, platform::SocialAgent::Callback callback) {
    platform::SocialAgent& agent = platform::SocialAgent::get();
    parameters["dialog"] = "shareLink";
    if (!agent.canPresentDialog(parameters)) {
        parameters["dialog"] = "feedDialog";
    }
    agent.openDialog(parameters, std::move(callback));
}
