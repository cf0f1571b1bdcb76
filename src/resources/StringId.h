#pragma once

#include <string>

/// The texts that the game shows.
struct StringId {
    StringId() { english(); }

    void english();
    /// The game has one language so far.
    void vietnamese() {}

    std::string story;
    std::string loginFailedText;
    std::string shareFailedText;
    std::string loginSucceededText;
    std::string shareSucceededText;
    std::string loginInvitationText;
    std::string shareInvitationText;
};
